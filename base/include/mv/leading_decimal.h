// The decimal number that a text from outside begins with: the update server's answer and the
// update dialog's day field are read this way.
#pragma once

#include <optional>
#include <string_view>

namespace mv {

// Leading white space is skipped; then the longest run of digits with at most one point that
// holds a digit is the number. No sign, exponent, "inf", "nan" or hexadecimal form is read: what
// they start with is no number, and what follows a number's digits is ignored ("16.2.1" is 16.2,
// "17e3" is 17). Nothing when the text begins with no number. A number too large for a double is
// infinity.
std::optional<double> leadingDecimal(std::string_view text);

}  // namespace mv
