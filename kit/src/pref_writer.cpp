#include "pref_writer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace hdi::core::internal {
namespace {

constexpr std::string_view lineBreak = "\r\n";

// Only quotes are escaped; backslashes and control characters go out as they are. Keys get the
// same treatment: a key holding a quote would otherwise end early and spoil the whole file.
void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void writeNode(std::string& out, const PrefNode& node, std::size_t depth) {
    switch (node.kind) {
        case PrefNode::Kind::object:
        case PrefNode::Kind::array: {
            const bool object = node.kind == PrefNode::Kind::object;
            if (depth > 0) {
                out += lineBreak;
                out.append(depth, '\t');
            }
            out += object ? '{' : '[';
            out += lineBreak;
            bool first = true;
            auto separate = [&] {
                if (!first) {
                    out += ',';
                    out += lineBreak;
                }
                first = false;
                out.append(depth + 1, '\t');
            };
            if (object) {
                for (const auto& [key, value] : node.members) {
                    separate();
                    appendQuoted(out, key);
                    out += ':';
                    writeNode(out, *value, depth + 1);
                }
            } else {
                for (const auto& element : node.elements) {
                    separate();
                    writeNode(out, *element, depth + 1);
                }
            }
            out += lineBreak;
            out.append(depth, '\t');
            out += object ? '}' : ']';
            return;
        }
        case PrefNode::Kind::string:
            appendQuoted(out, node.text);
            return;
        case PrefNode::Kind::number:
            out += formatPrefsNumber(node.realValue());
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
    out.reserve(512);
    writeNode(out, root, 0);
    return out;
}

}  // namespace hdi::core::internal
