// Reading an angle the user typed into the preferences dialog.
#pragma once

#include <optional>
#include <string>

namespace trv {

// The text as the C "%lf" conversion reads it in the "C" locale, whatever the process's locale
// (the dialog writes its angles that way too): leading white space skipped, one optional sign,
// the longest prefix that forms a decimal number used and the rest ignored, "." the only decimal
// point; a text that does not begin with a number reads as 0, and a number too close to zero for
// a double as 0. Empty when the number read is not finite ("nan", "inf", "1e999"): such a value
// must never become an axis direction.
std::optional<double> readAngleText(const std::string& text);

}  // namespace trv
