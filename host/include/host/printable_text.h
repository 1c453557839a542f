// Text from anywhere (a server's answer, a field the user typed into, a word of a session) made
// safe to show on a terminal or in a log: nothing in it that a terminal would act on, and it stays
// on one line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// Appends the text to out, character by character, with every control character (C0, DEL, C1,
// the byte-order mark) and every byte that starts no whole UTF-8 character written as \xHH, one
// escape a byte. Stops after `limit` characters; returns whether it stopped before the end.
bool appendPrintable(std::string& out, std::string_view text,
                     std::size_t limit = std::string_view::npos);

// The whole text so escaped.
std::string printable(std::string_view text);

}  // namespace host
