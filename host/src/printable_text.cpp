#include "host/printable_text.h"

#include "utf8.h"

namespace host {
namespace {

void appendEscaped(std::string& out, std::string_view character) {
    static const char digits[] = "0123456789abcdef";
    for (const char c : character) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
}

// Control characters: C0, DEL, C1 (U+0080..U+009F), and the byte-order mark U+FEFF, which shows
// as nothing but is not nothing.
bool isControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    if (character.size() == 2) {
        return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
    }
    return character == "\xEF\xBB\xBF";
}

}  // namespace

bool appendPrintable(std::string& out, std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == limit) return true;
        const std::size_t length = detail::utf8Length(text, at);
        const auto character = text.substr(at, length == 0 ? 1 : length);
        if (length == 0 || isControl(character)) {
            appendEscaped(out, character);  // a control, or a byte that starts no character
        } else {
            out += character;
        }
        at += character.size();
    }
    return false;
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendPrintable(out, text);
    return out;
}

}  // namespace host
