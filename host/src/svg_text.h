// What both SVG writers (the drawing and the dialog pictures) put into their text: numbers that
// read back as the same double, and texts escaped for XML.
#pragma once

#include <string>

namespace host::detail {

// The shortest text that reads back as the same double.
std::string svgNumber(double value);
// The text with &, <, > and " written as XML entities, and every byte that starts no UTF-8
// character and every character XML forbids (most C0 controls, U+FFFE, U+FFFF) replaced by U+FFFD,
// so the picture stays well-formed whatever a module or a user put into the text.
std::string xmlEscaped(const std::string& text);

}  // namespace host::detail
