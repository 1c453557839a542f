// The transcript keeps one event a line, with nothing in it that a terminal would act on, whatever
// bytes a module, a server or a user handed the host.
#include "host/transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Transcript, EscapesEveryControlAndInvalidByteAndKeepsWholeCharacters) {
    const struct {
        std::string given;
        std::string written;
    } cases[] = {
        {"plain text, \\ and \"quotes\"", "plain text, \\ and \"quotes\""},
        {"two\nlines\n", "two\\nlines\\n"},
        {"99.0\x1b[2J\x1b]0;title\x07", "99.0\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("a\0b\r\t\x7f", 6), "a\\x00b\\x0d\\x09\\x7f"},
        {"\xC2\x9B"
         "31m C1 CSI",
         "\\xc2\\x9b31m C1 CSI"},
        {"\xEF\xBB\xBF"
         "mark",
         "\\xef\\xbb\\xbfmark"},
        // Whole characters stay, of every length.
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        // Bytes that start no character: stray, cut short, overlong, a surrogate, past U+10FFFF,
        // lead bytes UTF-8 never uses.
        {"\x80\xBF", "\\x80\\xbf"},
        {"a\xE2\x82", "a\\xe2\\x82"},
        {"\xC0\x80 \xC1\xBF \xE0\x80\xAF \xF0\x80\x80\xAF",
         "\\xc0\\x80 \\xc1\\xbf \\xe0\\x80\\xaf \\xf0\\x80\\x80\\xaf"},
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"\xF4\x90\x80\x80 \xF5\x80\x80\x80", "\\xf4\\x90\\x80\\x80 \\xf5\\x80\\x80\\x80"},
        {"\xFE\xFF", "\\xfe\\xff"},
        // The edges of the ranges that are whole characters.
        {"\xC2\xA0\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         "\xC2\xA0\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
    };
    for (const auto& each : cases) {
        host::Transcript transcript;
        transcript.add(each.given);
        ASSERT_EQ(transcript.lines().size(), 1U);
        EXPECT_EQ(transcript.lines()[0], each.written) << each.written;
    }
}

}  // namespace
