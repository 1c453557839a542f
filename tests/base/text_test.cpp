#include "mv/text.h"

#include <gtest/gtest.h>

#include <locale>

namespace {

struct NumberCase {
    double value;
    std::int16_t count;
    const char* text;
};

TEST(NumberToText, WritesTheCountOfDecimalsOrTheDefaultForm) {
    const NumberCase cases[] = {
        {23, -1, "23"},
        {7, 0, "7"},
        {7.25, 0, "7"},
        {2.5, 3, "2.500"},
        {1.0 / 3.0, 12, "0.33333333"},
        {-30, -1, "-30"},
        {0.1, -1, "0.1"},
        {1234567, -1, "1.23457e+06"},
        {0.00001, -1, "1e-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberToText(c.value, c.count), c.text) << c.value << " with " << c.count;
    }
}

// The host process may run under any locale: the text keeps "." and no digit grouping.
TEST(NumberToText, WritesTheCFormatUnderAnotherLocale) {
    // "," as the decimal point and "." between thousands.
    std::locale german;
    ASSERT_NO_THROW(german = std::locale("de_DE.UTF-8"))
        << "the locale de_DE.UTF-8 is missing: scripts/setup.sh installs it";
    const std::locale previous = std::locale::global(german);
    const NumberCase cases[] = {
        {2.5, 3, "2.500"},
        {1234567.25, 2, "1234567.25"},
        {0.1, -1, "0.1"},
        {1234.5, -1, "1234.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberToText(c.value, c.count), c.text) << c.value << " with " << c.count;
    }
    std::locale::global(previous);
}

struct ReplaceCase {
    const char* text;
    const char* from;
    const char* to;
    const char* result;
};

TEST(ReplaceAll, ReplacesLeftToRightWithoutSearchingWhatItInserted) {
    const ReplaceCase cases[] = {
        {"one\ntwo\nthree", "\n", "; ", "one; two; three"},
        {"xx", "x", "xy", "xyxy"},
        {"aaa", "aa", "b", "ba"},
        // The search goes on right after the inserted text, however long the replaced one was.
        {"aaaa", "aa", "b", "bb"},
        {"x", "x", "yx", "yx"},
        {"nothing here", "zz", "y", "nothing here"},
        {"keep", "", "y", "keep"},
    };
    for (const auto& c : cases) {
        // Stops at the first wrong case: going on after a wrong advance can loop forever.
        ASSERT_EQ(replaceAll(c.text, c.from, c.to), c.result) << c.text;
    }
}

}  // namespace
