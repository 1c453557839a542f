// What both SVG writers (the drawing and the dialog pictures) put into their text: numbers that
// read back as the same double, and texts escaped for XML.
#pragma once

#include <string>

namespace host::detail {

// The shortest text that reads back as the same double.
std::string svgNumber(double value);
// The text with &, <, > and " written as XML entities.
std::string xmlEscaped(const std::string& text);

}  // namespace host::detail
