#include "word_readers.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace runner {
namespace {

constexpr std::size_t quotedLength = 60;

[[noreturn]] void wrong(const std::string& what) {
    throw std::invalid_argument(what);
}

// How many bytes the UTF-8 sequence that starts with this byte takes (1 for anything else).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return lead < 0xF8 ? 4 : 1;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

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

// Escapes the text, character by character, up to limit characters; true if it was cut.
bool escapeInto(std::string& out, std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == limit) return true;
        std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
        if (at + length > text.size()) length = 1;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) length = 1;
        }
        const auto character = text.substr(at, length);
        const bool stray = length == 1 && (static_cast<unsigned char>(character[0]) & 0x80) != 0;
        if (isControl(character) || stray) {
            appendEscaped(out, character);  // a control, or a byte that starts no character
        } else {
            out += character;
        }
        at += length;
    }
    return false;
}

hostapi::Point pointOf(const std::string& word) {
    const auto comma = word.find(',');
    if (comma == std::string::npos) wrong("expected a point x,y, not " + quoted(word));
    return {number(word.substr(0, comma), "an x coordinate"),
            number(word.substr(comma + 1), "a y coordinate")};
}

}  // namespace

std::string quoted(std::string_view word) {
    std::string out = "\"";
    const bool cut = escapeInto(out, word, quotedLength);
    out += cut ? "\"..." : "\"";
    return out;
}

std::string printable(std::string_view text) {
    std::string out;
    escapeInto(out, text, std::string_view::npos);
    return out;
}

double number(const std::string& word, const char* what) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        wrong(std::string("expected ") + what + ", not " + quoted(word));
    }
    return value;
}

int integer(const std::string& word, const char* what) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc() || result.ptr != end) {
        wrong(std::string("expected ") + what + ", not " + quoted(word));
    }
    return value;
}

std::uint32_t modifierBit(const std::string& word) {
    if (word == "shift") return hostapi::modifierShift;
    if (word == "alt") return hostapi::modifierAlt;
    if (word == "control") return hostapi::modifierControl;
    wrong("expected shift, alt or control, not " + quoted(word));
}

hostapi::SegPoint segPoint(const std::string& word) {
    hostapi::SegPoint point;
    const auto slash = word.find('/');
    if (slash == std::string::npos) {
        point.anchor = pointOf(word);
        point.in = point.anchor;
        point.out = point.anchor;
        point.corner = true;
        return point;
    }
    const auto second = word.find('/', slash + 1);
    if (second == std::string::npos) wrong("expected anchor/in/out, not " + quoted(word));
    point.anchor = pointOf(word.substr(0, slash));
    point.in = pointOf(word.substr(slash + 1, second - slash - 1));
    point.out = pointOf(word.substr(second + 1));
    return point;
}

}  // namespace runner
