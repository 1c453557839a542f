// Reading an angle the user typed into the preferences dialog.
#pragma once

#include <optional>
#include <string>

namespace trv {

// The text as the C "%lf" conversion reads it: leading white space skipped, the longest prefix
// that forms a decimal number used and the rest ignored, "." as the decimal point; a text that
// does not begin with a number reads as 0. Empty when the number read is not finite ("nan",
// "inf", "1e999"): such a value must never become an axis direction.
std::optional<double> readAngleText(const std::string& text);

}  // namespace trv
