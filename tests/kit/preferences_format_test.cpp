// What the preferences file looks like on disk, byte for byte, and that it reads back as written.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "hdi/core/angle.h"
#include "hdi/core/preferences.h"
#include "kit/prefs_file_fixture.h"
#include "pref_file_text.h"
#include "pref_reader.h"
#include "pref_writer.h"

namespace hdi::core {
namespace {

TEST(PreferencesFormat, TheExampleDocumentIsWrittenByteForByte) {
    PrefsFile file;  // no file yet: a fresh document
    Preferences prefs;
    file.load(prefs);
    StringPref due;
    NumberPref frequency, xAxis, zAxis;
    BoolPref autoCheck, autoConcat, useCadTools;
    // Bound in another order than the file's: members are written in byte order of their keys.
    prefs.numberPref("zAxis", Angle(30, Angle::Unit::degrees).degrees(), zAxis);
    prefs.numberPref("xAxis", 150, xAxis);
    prefs.integerPref("vCheckFreq", 7, frequency);
    prefs.stringPref("vCheckDue", "2019-03-01", due);
    prefs.boolPref("useCadToolsSettings", false, useCadTools);
    prefs.boolPref("autoVCheck", true, autoCheck);
    prefs.boolPref("autoConcat", false, autoConcat);
    for (int save = 0; save < 4; ++save) ASSERT_TRUE(prefs.save(file.path()));

    EXPECT_EQ(file.bytes(), storedLines({
                                "{",
                                "\t\"Prefs\":",
                                "\t{",
                                "\t\t\"SaveCount\":4,",
                                "\t\t\"__vn\":0,",
                                "\t\t\"__vs\":\"\",",
                                "\t\t\"autoConcat\":false,",
                                "\t\t\"autoVCheck\":true,",
                                "\t\t\"useCadToolsSettings\":false,",
                                "\t\t\"vCheckDue\":\"2019-03-01\",",
                                "\t\t\"vCheckFreq\":7,",
                                "\t\t\"xAxis\":150,",
                                "\t\t\"zAxis\":29.999999999999996",
                                "\t}",
                                "}",
                            }));
}

TEST(PreferencesFormat, ContainersNullsAndOtherMembersOfTheRootAreWrittenBack) {
    PrefsFile file;
    file.write("{\"Prefs\":{\"list\":[1,[],{},null,\"a\"]},\"Other\":{\"k\":true},\"A\":{}}");
    Preferences prefs;
    file.load(prefs);
    ASSERT_TRUE(prefs.save(file.path()));
    EXPECT_EQ(file.bytes(), storedLines({
                                "{",
                                "\t\"A\":",
                                "\t{",
                                "",
                                "\t},",
                                "\t\"Other\":",
                                "\t{",
                                "\t\t\"k\":true",
                                "\t},",
                                "\t\"Prefs\":",
                                "\t{",
                                "\t\t\"SaveCount\":1,",
                                "\t\t\"__vn\":0,",
                                "\t\t\"__vs\":\"\",",
                                "\t\t\"list\":",
                                "\t\t[",
                                "\t\t\t1,",
                                "\t\t\t",
                                "\t\t\t[",
                                "",
                                "\t\t\t],",
                                "\t\t\t",
                                "\t\t\t{",
                                "",
                                "\t\t\t},",
                                "\t\t\tnull,",
                                "\t\t\t\"a\"",
                                "\t\t]",
                                "\t}",
                                "}",
                            }));
}

TEST(PreferencesFormat, NumbersAreWrittenInFixedNotationWithoutTrailingZeros) {
    const std::string largestDouble =
        "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
        "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
        "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
        "738177180919299881250404026184124858368";
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {7, "7"},
        {0.5, "0.5"},
        {-30, "-30"},
        {29.999999999999996, "29.999999999999996"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1e-16, "0"},
        {-0.0, "-0"},
        {100.25, "100.25"},
        {1e20, "100000000000000000000"},
        {0.1, "0.1"},
        // Every digit of the largest finite double, as printf writes it.
        {std::numeric_limits<double>::infinity(), largestDouble},
        {-std::numeric_limits<double>::infinity(), "-" + largestDouble},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(internal::formatPrefsNumber(c.value), c.text) << c.value;
    }
}

// Every double is written as printf's "%.15f" writes it, trailing zeros and point removed: the
// exact value rounded half to even. Small values are worked out in integers of their own, so they
// are checked against the library's conversion over many values, ties and the edges of that range.
TEST(PreferencesFormat, NumbersAreRoundedAsPrintfRoundsThem) {
    const auto printed = [](double value) {
        char buffer[400];
        char* end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 15).ptr;
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
        return std::string(buffer, end);
    };
    const struct {
        double value;
        std::string text;
    } ties[] = {
        {1.0 / 65536, "0.000015258789062"},  // ...0625: down to the even digit
        {3.0 / 65536, "0.000045776367188"},  // ...1875: up to the even digit
        {-3.0 / 65536, "-0.000045776367188"},
        {5e-16, "0.000000000000001"},  // just above half a unit as a double
        {4.4e-16, "0"},
        {-1e-300, "-0"},
        {5e-324, "0"},
        {8191.999999999999, "8191.999999999999091"},
        {8192.000000000002, "8192.000000000001819"},
        // Just above a tie, by the lowest bit of the remainder.
        {2048.000017170011, "2048.000017170010779"},
    };
    for (const auto& c : ties) {
        EXPECT_EQ(internal::formatPrefsNumber(c.value), printed(c.value)) << c.text;
        EXPECT_EQ(internal::formatPrefsNumber(c.value), c.text);
    }
    std::mt19937_64 random(18);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        // Any pattern of bits, values up to 2^14 with any fraction, and decimals of few digits.
        const double values[] = {
            std::bit_cast<double>(bits),
            std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(bits % 100) - 39),
            static_cast<double>(static_cast<std::int64_t>(bits % 2000000) - 1000000) /
                std::pow(10.0, static_cast<double>(bits % 9)),
        };
        for (const double value : values) {
            if (std::isnan(value) || std::isinf(value)) continue;
            ASSERT_EQ(internal::formatPrefsNumber(value), printed(value)) << value;
        }
    }
}

// Integers up to 2^53 are written with all their digits; beyond, a double no longer holds every
// integer, and the number is written as the double nearest to it.
TEST(PreferencesFormat, IntegersBeyond2To53AreWrittenAsTheirNearestDouble) {
    const struct {
        std::int64_t value;
        std::string text;
    } cases[] = {
        {9007199254740991, "9007199254740991"}, {9007199254740992, "9007199254740992"},
        {9007199254740993, "9007199254740992"}, {-9007199254740993, "-9007199254740992"},
        {9007199254740995, "9007199254740996"},
    };
    for (const auto& c : cases) {
        internal::PrefNode number(internal::PrefNode::Kind::number);
        number.setInteger(c.value);
        EXPECT_EQ(internal::writePrefsText(number), c.text) << c.value;
    }
}

// Each line is indented by one tab for each container around it, however deep they nest (a
// container in a container starts on a line of its own, after the indentation of its place).
TEST(PreferencesFormat, DeeplyNestedContainersAreIndentedOneTabALevel) {
    constexpr int depth = 12;
    const auto root = internal::readPrefsText(std::string(depth, '[') + std::string(depth, ']'));
    ASSERT_TRUE(root);
    std::string expected = "[";
    for (int level = 1; level < depth; ++level) {
        const std::string tabs(level, '\t');
        expected += "\r\n" + tabs + "\r\n" + tabs + "[";
    }
    expected += "\r\n\r\n" + std::string(depth - 1, '\t') + "]";
    for (int level = depth - 2; level >= 0; --level) {
        expected += "\r\n" + std::string(level, '\t') + "]";
    }
    EXPECT_EQ(internal::writePrefsText(*root), expected);
}

// Values stored through the value nodes, saved, loaded into a new document and read back.
TEST(PreferencesFormat, StoredValuesReadBackAsWritten) {
    PrefsFile file;
    Preferences prefs;
    file.load(prefs);
    StringPref quoted, withLineFeed, withBackslash, withCarriageReturn;
    NumberPref tenth, huge, integer, largest, negativeZero;
    prefs.stringPref("quoted", "", quoted);
    prefs.stringPref("lineFeed", "", withLineFeed);
    prefs.stringPref("backslash", "", withBackslash);
    prefs.stringPref("carriageReturn", "", withCarriageReturn);
    prefs.numberPref("tenth", 0, tenth);
    prefs.numberPref("huge", 0, huge);
    prefs.integerPref("integer", 0, integer);
    prefs.integerPref("largest", 0, largest);
    prefs.numberPref("negativeZero", 0, negativeZero);
    quoted.setValue("say \"hi\" \\\" \"");
    withLineFeed.setValue("one\ntwo");
    withBackslash.setValue("C:\\path\\n \\x");
    withCarriageReturn.setValue("a\rb");
    tenth.setDoubleValue(0.1);
    huge.setDoubleValue(1e20);
    integer.setIntValue(-9007199254740992);
    largest.setIntValue(std::numeric_limits<std::int64_t>::max());
    negativeZero.setDoubleValue(-0.0);
    ASSERT_TRUE(prefs.save(file.path()));

    Preferences again;
    file.load(again);
    StringPref s;
    NumberPref n;
    again.stringPref("quoted", "", s);
    EXPECT_EQ(s.value(), "say \"hi\" \\\" \"");
    again.stringPref("lineFeed", "", s);
    EXPECT_EQ(s.value(), "one\r\ntwo");  // the file turns a line feed into CR LF
    again.stringPref("carriageReturn", "", s);
    EXPECT_EQ(s.value(), "ab");  // and drops a CR of its own
    again.numberPref("tenth", 0, n);
    EXPECT_EQ(n.doubleValue(), 0.1);
    // Whole numbers beyond the 64-bit range are written without a point and read as doubles.
    again.numberPref("huge", 0, n);
    EXPECT_EQ(n.doubleValue(), 1e20);
    again.integerPref("integer", 0, n);
    EXPECT_EQ(n.intValue(), -9007199254740992);
    again.integerPref("largest", 0, n);  // written as the double 2^63
    EXPECT_EQ(n.doubleValue(), 9223372036854775808.0);
    EXPECT_EQ(n.intValue(), std::numeric_limits<std::int64_t>::max());
    // Negative zero is written "-0", which has no point: it reads as the integer 0 and is written
    // back "0".
    EXPECT_NE(file.bytes().find("\"negativeZero\":-0,"), std::string::npos);
    again.numberPref("negativeZero", 1, n);
    EXPECT_TRUE(n.doubleValue() == 0 && !std::signbit(n.doubleValue()));
    ASSERT_TRUE(again.save(file.path()));
    EXPECT_NE(file.bytes().find("\"negativeZero\":0,"), std::string::npos);
    again.stringPref("backslash", "", s);
    EXPECT_EQ(s.value(), "C:\\path\\n \\x");  // backslashes are no escapes
}

TEST(PreferencesFormat, LineEndingsOfEveryKindReadAlike) {
    const std::string lines[] = {"{", "\"Prefs\":{", "\"k\":\"v\",", "\"n\":2", "}", "}"};
    for (const std::string ending : {"\n", "\r\n", "\r\r\n"}) {
        std::string bytes;
        for (const auto& line : lines) bytes += line + ending;
        PrefsFile file;
        file.write(bytes);
        Preferences prefs;
        file.load(prefs);
        StringPref k;
        NumberPref n;
        prefs.stringPref("k", "default", k);
        prefs.integerPref("n", 0, n);
        EXPECT_EQ(k.value(), "v");
        EXPECT_EQ(n.intValue(), 2);
    }
}

// The bytes a save stores are the writer's text with every line feed turned into CR LF, line
// feeds inside keys and strings included.
TEST(PreferencesFormat, TheStoredBytesAreTheTextWithEveryLineFeedStored) {
    // A key and a string holding line feeds, an escaped quote, and containers of every kind.
    const auto root = internal::readPrefsText(
        "{\"Prefs\":{\"a\nb\":\"one\ntwo\\\"\n\",\"list\":[1,{},[],\"x\"],\"n\":null}}");
    ASSERT_TRUE(root);
    const std::string text = internal::writePrefsText(*root);
    ASSERT_NE(text.find('\n'), std::string::npos);
    EXPECT_EQ(internal::writePrefsBytes(*root), internal::bytesFromPrefsText(text));
}

}  // namespace
}  // namespace hdi::core
