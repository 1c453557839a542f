#include "trevale/angle_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace trv {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Whether a number too far from zero for a double lies above 1 (it then reads as infinity) or
// below it (it reads as 0): the place of its first significant digit, moved by its exponent.
bool liesAboveOne(std::string_view number) {
    long long place = 0;  // decimal exponent of the first significant digit
    bool point = false, significant = false;
    std::size_t at = 0;
    for (; at < number.size() && !significant; ++at) {
        const char c = number[at];
        if (c == '.') {
            point = true;
        } else if (c == '0') {
            if (point) --place;
        } else if (isDigitChar(c)) {
            significant = true;
            if (point) --place;
        } else {
            break;
        }
    }
    for (; at < number.size() && !point && isDigitChar(number[at]); ++at) ++place;
    while (at < number.size() && (isDigitChar(number[at]) || number[at] == '.')) ++at;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        const bool negative = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '-' || number[at] == '+')) ++at;
        long long exponent = 0;
        for (; at < number.size() && isDigitChar(number[at]); ++at) {
            if (exponent < 1'000'000) exponent = exponent * 10 + (number[at] - '0');
        }
        place += negative ? -exponent : exponent;
    }
    return place >= 0;
}

}  // namespace

std::optional<double> readAngleText(const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
        // One sign only: "--5" and "+-5" begin with no number.
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) return 0.0;
    }
    // The "C" reading whatever the process's locale: "." is the only decimal point.
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::invalid_argument) return 0.0;
    if (error == std::errc::result_out_of_range) {
        if (liesAboveOne(rest.substr(0, static_cast<std::size_t>(end - rest.data())))) {
            return std::nullopt;
        }
        value = 0;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace trv
