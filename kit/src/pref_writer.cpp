#include "pref_writer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace hdi::core::internal {
namespace {

// The text's line breaks are CR LF; storing turns every LF of the text into CR LF, so a file's
// line breaks are CR CR LF, and a line feed inside a string or key is stored as CR LF.
struct Style {
    std::string_view lineBreak;
    bool storesLineFeeds;  // a line feed inside a string or key becomes CR LF
};
constexpr Style textStyle{"\r\n", false};
constexpr Style fileStyle{"\r\r\n", true};

// Only quotes are escaped; backslashes and control characters go out as they are. Keys get the
// same treatment: a key holding a quote would otherwise end early and spoil the whole file.
void appendQuoted(std::string& out, const std::string& text, const Style& style) {
    out += '"';
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '"' && (c != '\n' || !style.storesLineFeeds)) continue;
        out.append(text, from, at - from);
        out += c == '"' ? "\\\"" : "\r\n";
        from = at + 1;
    }
    out.append(text, from);
    out += '"';
}

// Whole numbers up to 2^53 are exact as doubles and printed without a fraction: their digits are
// what the fixed notation gives, without converting them to a double and back.
void appendNumber(std::string& out, const PrefNode& number) {
    constexpr std::int64_t exact = std::int64_t{1} << 53;
    if (number.isInteger && number.integer >= -exact && number.integer <= exact) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, number.integer).ptr;
        out.append(buffer, end);
        return;
    }
    out += formatPrefsNumber(number.realValue());
}

void writeNode(std::string& out, const PrefNode& node, std::size_t depth, const Style& style) {
    switch (node.kind) {
        case PrefNode::Kind::object:
        case PrefNode::Kind::array: {
            const bool object = node.kind == PrefNode::Kind::object;
            if (depth > 0) {
                out += style.lineBreak;
                out.append(depth, '\t');
            }
            out += object ? '{' : '[';
            out += style.lineBreak;
            bool first = true;
            auto separate = [&] {
                if (!first) {
                    out += ',';
                    out += style.lineBreak;
                }
                first = false;
                out.append(depth + 1, '\t');
            };
            if (object) {
                for (const auto& [key, value] : node.members) {
                    separate();
                    appendQuoted(out, key, style);
                    out += ':';
                    writeNode(out, *value, depth + 1, style);
                }
            } else {
                for (const auto& element : node.elements) {
                    separate();
                    writeNode(out, *element, depth + 1, style);
                }
            }
            out += style.lineBreak;
            out.append(depth, '\t');
            out += object ? '}' : ']';
            return;
        }
        case PrefNode::Kind::string:
            appendQuoted(out, node.text, style);
            return;
        case PrefNode::Kind::number:
            appendNumber(out, node);
            return;
        case PrefNode::Kind::boolean:
            out += node.flag ? "true" : "false";
            return;
        case PrefNode::Kind::null:
            out += "null";
            return;
    }
}

}  // namespace

std::string formatPrefsNumber(double value) {
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
    // The largest double has 309 digits before the point.
    char buffer[360];
    // Like printf's "%.15lf", but independent of the C locale's decimal point.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 15).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
    return std::string(text);
}

std::string writePrefsText(const PrefNode& root) {
    std::string out;
    out.reserve(4096);
    writeNode(out, root, 0, textStyle);
    return out;
}

std::string writePrefsBytes(const PrefNode& root) {
    std::string out;
    out.reserve(4096);
    writeNode(out, root, 0, fileStyle);
    return out;
}

}  // namespace hdi::core::internal
