// Readers of a session command's words; each throws std::invalid_argument naming what it expected
// and quoting the word it got.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hostapi/types.h"

namespace runner {

// A word as an error message quotes it: in double quotes, cut to its first 60 characters, and
// with control and invalid bytes written as \xHH (host::printable), so a stray escape sequence or
// a huge word cannot flood or garble the message.
std::string quoted(std::string_view word);

double number(const std::string& word, const char* what);
int integer(const std::string& word, const char* what);
std::uint32_t modifierBit(const std::string& word);
// A path point: "x,y" (a corner with retracted control points) or "x,y/inx,iny/outx,outy".
hostapi::SegPoint segPoint(const std::string& word);

}  // namespace runner
