/*
 * Builds an SVG picture of one dialog as a string, and the numbered file name it is saved under.
 * dialogSvg draws a title bar, then a content group shifted down by the bar's height, holding a
 * grey background and one group per widget in the dialog's widget list. widgetSvg picks a drawing
 * by widget kind, colours disabled widgets grey, and adds a dashed ring around the focused widget.
 * The helpers rect and text build single elements, while staticText and picture draw the two label
 * kinds. dialogPictureName is independent of the drawing and only turns a counter and a title into
 * a file name.
 */
#include "host/dialog_svg_writer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "module_images.h"
#include "static_text.h"
#include "svg_text.h"

namespace host {
namespace {

// An empty style adds no attribute, so the same element serves both as a visible shape and as the
// geometry inside a clipPath.
std::string rect(const hostapi::DialogRect& frame, const std::string& style) {
    return "<rect x=\"" + detail::svgNumber(frame.x) + "\" y=\"" + detail::svgNumber(frame.y) +
           "\" width=\"" + detail::svgNumber(frame.width) + "\" height=\"" +
           detail::svgNumber(frame.height) + "\"" + (style.empty() ? "" : " " + style) + "/>";
}

// The content goes through detail::xmlEscaped, but the style is inserted exactly as given, so
// callers must pass complete attribute text.
std::string text(double x, double y, const std::string& content, const std::string& style) {
    return "<text x=\"" + detail::svgNumber(x) + "\" y=\"" + detail::svgNumber(y) + "\" " + style +
           ">" + detail::xmlEscaped(content) + "</text>";
}

// This must match the font-size="11" written into the font attribute in widgetSvg, because it is
// the size wrapStaticText uses to break lines.
constexpr double fontSize = 11;
// From one baseline of static text to the next, and from a frame's top to the first.
constexpr double lineStep = 13;
// With a frame at y 20, the lines sit on baselines 31, 44, 57 and so on.
constexpr double firstBaseline = 11;

// Static text wrapped inside its frame, every line clipped to the frame (clipId names the clip).
std::string staticText(const hostapi::WidgetSpec& spec, const std::string& font,
                       const std::string& clipId) {
    const hostapi::DialogRect& f = spec.frame;
    // The frame itself is the clip, so lines that wrap past the frame's height are cut off. SVG
    // ids are global to the document, so clipId must be unique; widgetSvg makes it unique with the
    // widget handle.
    std::string svg = "<clipPath id=\"" + clipId + "\">" + rect(f, "") + "</clipPath>";
    svg += "<text clip-path=\"url(#" + clipId + ")\" " + font + ">";
    double y = f.y + firstBaseline;
    // Each wrapped line becomes a tspan at the frame's left edge and one lineStep below the
    // previous line.
    for (const std::string& line :
         detail::wrapStaticText(spec.text, f.width, fontSize, spec.bold)) {
        svg += "<tspan x=\"" + detail::svgNumber(f.x) + "\" y=\"" + detail::svgNumber(y) + "\">" +
               detail::xmlEscaped(line) + "</tspan>";
        y += lineStep;
    }
    return svg + "</text>";
}

// A picture label: its light image from the module's files, or a box naming the ids.
std::string picture(const hostapi::WidgetSpec& spec, const std::string& font,
                    const std::filesystem::path& resourceFolder) {
    const hostapi::DialogRect& f = spec.frame;
    // Only the first image id is tried. If it yields no data address, drawing falls through to the
    // placeholder box.
    if (!spec.imageIds.empty()) {
        if (const auto image =
                detail::modulePngDataAddress(resourceFolder, spec.imageIds.front())) {
            // preserveAspectRatio none stretches the image to the frame's exact width and height.
            return "<image x=\"" + detail::svgNumber(f.x) + "\" y=\"" + detail::svgNumber(f.y) +
                   "\" width=\"" + detail::svgNumber(f.width) + "\" height=\"" +
                   detail::svgNumber(f.height) + "\" preserveAspectRatio=\"none\" href=\"" +
                   *image + "\"/>";
        }
    }
    // The placeholder lists every id, separated by spaces: ids 3 and 7 give "image 3 7". With no
    // ids the text is just "image ".
    std::string ids;
    for (const std::int32_t id : spec.imageIds)
        ids += (ids.empty() ? "" : " ") + std::to_string(id);
    return rect(f, "fill=\"#eee\" stroke=\"#999\"") + text(f.x + 4, f.y + 14, "image " + ids, font);
}

// The lines that draw one widget, in a group whose class names its kind.
std::string widgetSvg(const HostWidget& widget, bool focused,
                      const std::filesystem::path& resourceFolder) {
    const hostapi::WidgetSpec& spec = widget.spec;
    const hostapi::DialogRect& f = spec.frame;
    // Disabled widgets use grey ink for their text, for the checkbox outline and for the tick.
    const std::string ink = spec.enabled ? "#000" : "#999";
    const std::string font = "font-family=\"DejaVu Sans, sans-serif\" font-size=\"11\" fill=\"" +
                             ink + "\"" + (spec.bold ? " font-weight=\"bold\"" : "");
    // kind becomes the group's class attribute; body collects the elements inside the group.
    std::string kind, body;
    switch (spec.kind) {
        case hostapi::WidgetKind::label:
            kind = "label";
            // The dashed light outline shows the label's frame even when its text is empty.
            body = rect(f, "fill=\"none\" stroke=\"#ccc\" stroke-dasharray=\"2 2\"") +
                   staticText(spec, font, "label" + std::to_string(widget.handle));
            break;
        case hostapi::WidgetKind::pictureLabel:
            kind = "picture";
            body = picture(spec, font, resourceFolder);
            break;
        case hostapi::WidgetKind::button: {
            // Only buttonKindDefault gets the blue, two-wide border and the extra class "default".
            const bool isDefault = spec.buttonKind == hostapi::buttonKindDefault;
            kind = isDefault ? "button default" : "button";
            body = rect(f, std::string("rx=\"3\" fill=\"#f4f4f4\" stroke=\"") +
                               (isDefault ? "#0060df\" stroke-width=\"2\"" : "#888\""));
            // The title is centred horizontally, with its baseline 4 below the vertical centre: a
            // frame at y 10 with height 20 gives y 24.
            body += "<text x=\"" + detail::svgNumber(f.x + f.width / 2) + "\" y=\"" +
                    detail::svgNumber(f.y + f.height / 2 + 4) + "\" text-anchor=\"middle\" " +
                    font + ">" + detail::xmlEscaped(spec.text) + "</text>";
            break;
        }
        case hostapi::WidgetKind::textField: {
            kind = "field";
            // Anchor and x are chosen together. Centre puts the text at mid-width with anchor
            // middle, right puts it 3 inside the right edge with anchor end, and any other value
            // puts it 3 inside the left edge with anchor start. For x 10 and width 100,
            // right-justified text lands at 107.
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
            // Only state 1 counts as ticked; any other value draws an empty box.
            kind = spec.state == 1 ? "box ticked" : "box";
            // The box side is at most 12 and shrinks for shorter frames; the box is centred
            // vertically. A height of 20 gives side 12 at y + 4, and a height of 8 gives side 8 at
            // y.
            const double side = std::min(12.0, f.height);
            const hostapi::DialogRect square{f.x, f.y + (f.height - side) / 2, side, side};
            body = rect(square, "fill=\"#fff\" stroke=\"" + ink + "\"");
            if (spec.state == 1) {
                // The tick is a three-point stroke: from the left middle, down to near the bottom
                // centre, then up to the top right, inset 2 from the edges.
                body += "<path d=\"M" + detail::svgNumber(square.x + 2) + " " +
                        detail::svgNumber(square.y + side / 2) + " L" +
                        detail::svgNumber(square.x + side / 2 - 1) + " " +
                        detail::svgNumber(square.y + side - 3) + " L" +
                        detail::svgNumber(square.x + side - 2) + " " +
                        detail::svgNumber(square.y + 2) + "\" fill=\"none\" stroke=\"" + ink +
                        "\" stroke-width=\"2\"/>";
            }
            // The checkbox's text starts 4 to the right of the box.
            body += text(f.x + side + 4, f.y + f.height / 2 + 4, spec.text, font);
            break;
        }
    }
    // The ring lies 2 outside the frame on every side and is added last, so it is drawn above the
    // widget.
    if (focused) {
        body += rect({f.x - 2, f.y - 2, f.width + 4, f.height + 4},
                     "class=\"focus\" fill=\"none\" stroke=\"#0060df\" stroke-dasharray=\"3 2\"");
    }
    // Each widget takes exactly one output line, indented two spaces.
    return "  <g class=\"" + kind + "\">" + body + "</g>\n";
}

}  // namespace

std::string dialogSvg(const Dialogs& dialogs, const HostDialog& dialog,
                      const std::filesystem::path& resourceFolder) {
    // The bar's height is added to the SVG height, and the content is translated down by it, so
    // widget frames keep dialog coordinates. A 300 by 200 dialog becomes 300 wide and 200 plus bar
    // tall.
    const double bar = dialogTitleBarHeight;
    const std::string w = detail::svgNumber(dialog.width);
    const std::string h = detail::svgNumber(dialog.height + bar);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" +
                      h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    svg += "  <title>" + detail::xmlEscaped(dialog.title) + "</title>\n";
    // The title bar, its title centred and cut at the dialog's edges as a window's would be.
    svg += "  <g class=\"title bar\">" + rect({0, 0, dialog.width, bar}, "fill=\"#c4c8d0\"") +
           "<clipPath id=\"titlebar\">" + rect({0, 0, dialog.width, bar}, "") + "</clipPath>" +
           "<text clip-path=\"url(#titlebar)\" x=\"" + detail::svgNumber(dialog.width / 2) +
           "\" y=\"16\" text-anchor=\"middle\" font-family=\"DejaVu Sans, sans-serif\" "
           "font-size=\"12\" font-weight=\"bold\" fill=\"#000\">" +
           detail::xmlEscaped(dialog.title) + "</text></g>\n";
    svg += "  <g class=\"content\" transform=\"translate(0 " + detail::svgNumber(bar) + ")\">\n";
    // The background covers only the content area, under the bar.
    svg += "  " + rect({0, 0, dialog.width, dialog.height}, "fill=\"#e8e8e8\"") + "\n";
    // Widgets are drawn in the dialog's widget order, so a later widget paints over an earlier one
    // where they overlap.
    for (const hostapi::WidgetHandle handle : dialog.widgets) {
        // dialogs.widget goes through the misuse report if a listed handle names no widget.
        svg += widgetSvg(dialogs.widget(handle), dialog.focus == handle, resourceFolder);
    }
    return svg + "  </g>\n</svg>\n";
}

std::string dialogPictureName(int n, const std::string& title) {
    // The number is padded to at least three digits and followed by a space: 7 gives "007 " and
    // 1234 gives "1234 ". The 16-byte buffer holds any 32-bit int.
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%03d ", n);
    std::string name = prefix;
    // The test is per byte, so a multi-byte UTF-8 character becomes one underscore per byte. For
    // example, n 2 with the title "a/b" gives "002 a_b.svg".
    for (const char c : title) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    return name + ".svg";
}

}  // namespace host
