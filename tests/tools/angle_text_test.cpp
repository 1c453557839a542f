// Reading an angle text of the preferences dialog: the C conversion's reading, under any locale.
#include "trevale/angle_text.h"

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string>

namespace {

struct AngleTextCase {
    std::string text;
    std::optional<double> angle;
};

const AngleTextCase angleTexts[] = {
    {"26.5651", 26.5651},
    {"45.5", 45.5},
    {"-45.5", -45.5},
    {"+12", 12},
    {" \t7.25e1x", 72.5},
    {"\n\v\f\r-5", -5},
    {".5", 0.5},
    {"5.", 5},
    {"1e", 1},
    // "," is no decimal point, and digit grouping is not read.
    {"45,5", 45},
    {"1.234,5", 1.234},
    // No number at the start reads as 0; one sign only.
    {"x", 0},
    {"", 0},
    {"-", 0},
    {"--5", 0},
    {"+-5", 0},
    {"- 5", 0},
    {"0x10", 0},
    // Beyond a double: far above 1 is no finite number, far below it reads as 0.
    {"1e999", std::nullopt},
    {"-1e999", std::nullopt},
    {std::string(400, '9'), std::nullopt},
    {"0.000001e-999", 0},
    {"1e-999", 0},
    {"-1e-999", 0},
    {"0." + std::string(400, '0') + "1", 0},
    {std::string(400, '1') + "e-50", std::nullopt},
    {"nan", std::nullopt},
    {"-inf", std::nullopt},
};

void expectAngleTexts(const char* locale) {
    for (const AngleTextCase& c : angleTexts) {
        const std::optional<double> read = trv::readAngleText(c.text);
        ASSERT_EQ(read.has_value(), c.angle.has_value()) << c.text << " under " << locale;
        if (read) {
            EXPECT_EQ(*read, *c.angle) << c.text << " under " << locale;
        }
    }
}

TEST(AngleText, ReadsTheLeadingDecimalNumberWithOneSign) {
    expectAngleTexts("the C locale");
}

// The dialog writes its angles with "." whatever the locale, and reads them back the same way.
TEST(AngleText, ReadsTheCFormatUnderALocaleWithADecimalComma) {
    std::locale german;
    ASSERT_NO_THROW(german = std::locale("de_DE.UTF-8"))
        << "the locale de_DE.UTF-8 is missing: scripts/setup.sh installs it";
    const std::locale previous = std::locale::global(german);
    expectAngleTexts("de_DE.UTF-8");
    std::locale::global(previous);
}

}  // namespace
