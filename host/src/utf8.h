// Reading UTF-8 text one character at a time, strictly: what a terminal or an XML reader would
// take as one character, and nothing else.
#pragma once

#include <cstddef>
#include <string_view>

namespace host::detail {

// The length in bytes of the well-formed UTF-8 character that starts at `at` (1 to 4), or 0 when
// the byte there starts none: a stray continuation byte, a lead byte that UTF-8 never uses, a
// character cut short, an overlong form, a UTF-16 surrogate, or a code point past U+10FFFF.
std::size_t utf8Length(std::string_view text, std::size_t at);

}  // namespace host::detail
