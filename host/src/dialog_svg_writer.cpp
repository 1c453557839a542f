#include "host/dialog_svg_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "svg_text.h"

namespace host {
namespace {

std::string rect(const hostapi::DialogRect& frame, const std::string& style) {
    return "<rect x=\"" + detail::svgNumber(frame.x) + "\" y=\"" + detail::svgNumber(frame.y) +
           "\" width=\"" + detail::svgNumber(frame.width) + "\" height=\"" +
           detail::svgNumber(frame.height) + "\" " + style + "/>";
}

std::string text(double x, double y, const std::string& content, const std::string& style) {
    return "<text x=\"" + detail::svgNumber(x) + "\" y=\"" + detail::svgNumber(y) + "\" " + style +
           ">" + detail::xmlEscaped(content) + "</text>";
}

// The lines that draw one widget, in a group whose class names its kind.
std::string widgetSvg(const HostWidget& widget, bool focused) {
    const hostapi::WidgetSpec& spec = widget.spec;
    const hostapi::DialogRect& f = spec.frame;
    const std::string ink = spec.enabled ? "#000" : "#999";
    const std::string font = "font-family=\"sans-serif\" font-size=\"11\" fill=\"" + ink + "\"" +
                             (spec.bold ? " font-weight=\"bold\"" : "");
    const double baseline = f.y + std::min(f.height, 14.0) - 3;
    std::string kind, body;
    switch (spec.kind) {
        case hostapi::WidgetKind::label:
            kind = "label";
            body = rect(f, "fill=\"none\" stroke=\"#ccc\" stroke-dasharray=\"2 2\"") +
                   text(f.x, baseline, spec.text, font);
            break;
        case hostapi::WidgetKind::pictureLabel: {
            kind = "picture";
            std::string ids;
            for (const std::int32_t id : spec.imageIds)
                ids += (ids.empty() ? "" : " ") + std::to_string(id);
            body = rect(f, "fill=\"#eee\" stroke=\"#999\"") +
                   text(f.x + 4, f.y + 14, "image " + ids, font);
            break;
        }
        case hostapi::WidgetKind::button: {
            const bool isDefault = spec.buttonKind == hostapi::buttonKindDefault;
            kind = isDefault ? "button default" : "button";
            body = rect(f, std::string("rx=\"3\" fill=\"#f4f4f4\" stroke=\"") +
                               (isDefault ? "#0060df\" stroke-width=\"2\"" : "#888\""));
            body += "<text x=\"" + detail::svgNumber(f.x + f.width / 2) + "\" y=\"" +
                    detail::svgNumber(f.y + f.height / 2 + 4) + "\" text-anchor=\"middle\" " +
                    font + ">" + detail::xmlEscaped(spec.text) + "</text>";
            break;
        }
        case hostapi::WidgetKind::textField: {
            kind = "field";
            const char* anchor = spec.justification == hostapi::justifyCenter  ? "middle"
                                 : spec.justification == hostapi::justifyRight ? "end"
                                                                               : "start";
            const double x = spec.justification == hostapi::justifyCenter  ? f.x + f.width / 2
                             : spec.justification == hostapi::justifyRight ? f.x + f.width - 3
                                                                           : f.x + 3;
            body = rect(f, "fill=\"#fff\" stroke=\"#888\"") + "<text x=\"" + detail::svgNumber(x) +
                   "\" y=\"" + detail::svgNumber(f.y + f.height / 2 + 4) + "\" text-anchor=\"" +
                   anchor + "\" " + font + ">" + detail::xmlEscaped(spec.text) + "</text>";
            break;
        }
        case hostapi::WidgetKind::checkbox: {
            kind = spec.state == 1 ? "box ticked" : "box";
            const double side = std::min(12.0, f.height);
            const hostapi::DialogRect square{f.x, f.y + (f.height - side) / 2, side, side};
            body = rect(square, "fill=\"#fff\" stroke=\"" + ink + "\"");
            if (spec.state == 1) {
                body += "<path d=\"M" + detail::svgNumber(square.x + 2) + " " +
                        detail::svgNumber(square.y + side / 2) + " L" +
                        detail::svgNumber(square.x + side / 2 - 1) + " " +
                        detail::svgNumber(square.y + side - 3) + " L" +
                        detail::svgNumber(square.x + side - 2) + " " +
                        detail::svgNumber(square.y + 2) + "\" fill=\"none\" stroke=\"" + ink +
                        "\" stroke-width=\"2\"/>";
            }
            body += text(f.x + side + 4, f.y + f.height / 2 + 4, spec.text, font);
            break;
        }
    }
    if (focused) {
        body += rect({f.x - 2, f.y - 2, f.width + 4, f.height + 4},
                     "class=\"focus\" fill=\"none\" stroke=\"#0060df\" stroke-dasharray=\"3 2\"");
    }
    return "  <g class=\"" + kind + "\">" + body + "</g>\n";
}

}  // namespace

std::string dialogSvg(const Dialogs& dialogs, const HostDialog& dialog) {
    const std::string w = detail::svgNumber(dialog.width), h = detail::svgNumber(dialog.height);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" +
                      h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    svg += "  <title>" + detail::xmlEscaped(dialog.title) + "</title>\n";
    svg += "  " + rect({0, 0, dialog.width, dialog.height}, "fill=\"#e8e8e8\"") + "\n";
    for (const hostapi::WidgetHandle handle : dialog.widgets) {
        svg += widgetSvg(dialogs.widget(handle), dialog.focus == handle);
    }
    return svg + "</svg>\n";
}

std::string dialogPictureName(int n, const std::string& title) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%03d ", n);
    std::string name = prefix;
    for (const char c : title) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return name + ".svg";
}

}  // namespace host
