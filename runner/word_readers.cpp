/*
 * Converts single words of a session command into numbers, modifier bits and path points, throwing
 * std::invalid_argument through wrong whenever a word does not read in full. The point readers
 * build on number: segPoint splits at slashes, pointOf at the first comma, and each piece must be
 * a complete finite number. Every error quotes the offending word through quoted.
 */
#include "word_readers.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "host/printable_text.h"

namespace runner {
namespace {

constexpr std::size_t quotedLength = 60;

[[noreturn]] void wrong(const std::string& what) {
    throw std::invalid_argument(what);
}

hostapi::Point pointOf(const std::string& word) {
    const auto comma = word.find(',');
    // Splits at the first comma only, so "1,2,3" fails because "2,3" is not a number.
    if (comma == std::string::npos) wrong("expected a point x,y, not " + quoted(word));
    return {number(word.substr(0, comma), "an x coordinate"),
            number(word.substr(comma + 1), "a y coordinate")};
}

}  // namespace

std::string quoted(std::string_view word) {
    std::string out = "\"";
    // appendPrintable reports whether it cut the word; "..." after the closing quote marks that.
    const bool cut = host::appendPrintable(out, word, quotedLength);
    out += cut ? "\"..." : "\"";
    return out;
}

double number(const std::string& word, const char* what) {
    double value = 0;
    const char* end = word.data() + word.size();
    // The whole word must be consumed, so "1.5x" and " 1" fail; from_chars takes no leading "+",
    // and the isfinite check refuses the infinities and NaN it can read.
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        wrong(std::string("expected ") + what + ", not " + quoted(word));
    }
    return value;
}

int integer(const std::string& word, const char* what) {
    int value = 0;
    const char* end = word.data() + word.size();
    // A value outside int's range gives result_out_of_range and is refused the same way.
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
    // wrong never returns, so no value is needed after it.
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
    // A single slash is refused; a third slash lands in the out part and fails there, as
    // "0,0/1,1/2,2/3,3" leaves "2/3,3" as the y of out.
    if (second == std::string::npos) wrong("expected anchor/in/out, not " + quoted(word));
    point.anchor = pointOf(word.substr(0, slash));
    point.in = pointOf(word.substr(slash + 1, second - slash - 1));
    point.out = pointOf(word.substr(second + 1));
    return point;
}

}  // namespace runner
