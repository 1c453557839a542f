// The decimal number that a text from outside begins with: the update server's answer and, with
// a sign, the update dialog's day field are read this way.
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

// The same, with one optional sign right before the digits: "-5" is -5 and "+8" is 8, while
// "- 5", "--5" and "-x" are no number. The update dialog's day field is read this way, so a
// negative count that reached it is clamped to the fewest days rather than taken for none.
std::optional<double> leadingSignedDecimal(std::string_view text);

}  // namespace mv
