#include "svg_text.h"

#include <charconv>
#include <string_view>

#include "utf8.h"

namespace host::detail {

std::string svgNumber(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

namespace {

// The characters XML 1.0 has no place for, even as a character reference: the C0 controls but
// tab, line feed and carriage return, and the non-characters U+FFFE and U+FFFF.
bool forbiddenInXml(std::string_view character) {
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character[0]);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
    }
    return character == "\xEF\xBF\xBE" || character == "\xEF\xBF\xBF";
}

}  // namespace

std::string xmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8Length(text, at);
        const std::string_view character(text.data() + at, length == 0 ? 1 : length);
        at += character.size();
        // A byte that starts no character, or a character XML forbids, would make the whole
        // picture unreadable: it shows as the replacement character instead.
        if (length == 0 || forbiddenInXml(character)) {
            out += "\xEF\xBF\xBD";
            continue;
        }
        if (length > 1) {
            out += character;
            continue;
        }
        const char c = character[0];
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace host::detail
