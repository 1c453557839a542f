#include "mv/leading_decimal.h"

#include <charconv>
#include <limits>

#include "mv/text.h"

namespace mv {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::optional<double> leadingDecimal(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    std::size_t end = start;
    bool point = false, digit = false, wholeDigit = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (isDigit(c)) {
            digit = true;
            if (!point && c != '0') wholeDigit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return std::nullopt;
    double value = 0;
    const auto [rest, error] =
        std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed);
    // Too many digits for a double: a whole part that is not zero is huge, else the value is tiny.
    if (error == std::errc::result_out_of_range) {
        return wholeDigit ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace mv
