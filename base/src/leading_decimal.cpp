/*
 * Reads the decimal number a text begins with, after skipping ASCII whitespace, or gives nothing
 * when no digit leads. Both public functions strip the blanks and scan the rest with
 * unsignedDecimal; the signed one first takes off one '+' or '-'. Only digits and one point count,
 * so an exponent ends the number.
 */
#include "mv/leading_decimal.h"

#include <charconv>
#include <limits>

#include "mv/text.h"

namespace mv {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number that text begins with, without skipping anything first.
std::optional<double> unsignedDecimal(std::string_view text) {
    std::size_t end = 0;
    bool point = false, digit = false, wholeDigit = false;
    // Scans to the first character outside the number: "12.5.3" stops at the second point, "3e5"
    // at the e.
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (isDigit(c)) {
            digit = true;
            // Leading zeros do not count, so an overflowing "000.000…1" is read as tiny, not huge.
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
        std::from_chars(text.data(), text.data() + end, value, std::chars_format::fixed);
    // Too many digits for a double: a whole part that is not zero is huge, else the value is tiny.
    if (error == std::errc::result_out_of_range) {
        return wholeDigit ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<double> leadingDecimal(std::string_view text) {
    return unsignedDecimal(withoutLeadingBlanks(text));
}

std::optional<double> leadingSignedDecimal(std::string_view text) {
    text = withoutLeadingBlanks(text);
    if (text.empty() || (text.front() != '-' && text.front() != '+')) {
        return unsignedDecimal(text);
    }
    const bool negative = text.front() == '-';
    // The digits must follow the sign directly: "- 5" and "+-5" give nothing.
    const std::optional<double> magnitude = unsignedDecimal(text.substr(1));
    if (!magnitude) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

}  // namespace mv
