// The lenient reader of preferences text: what it reads, and what makes a text unreadable.
#include "pref_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "pref_file_text.h"
#include "pref_writer.h"

namespace hdi::core::internal {
namespace {

using Kind = PrefNode::Kind;

TEST(PrefReader, TellsReadableTextsFromUnreadableOnes) {
    const struct {
        std::string text;
        bool readable;
    } cases[] = {
        {R"({"a":TRUE,"b":False,"c":nUlL,"d":true})", true},
        {R"({"a":1 ok ,"b":2})", true},   // a stray word without t, f or n is skipped
        {R"({"a":1, "b":note})", false},  // n begins a keyword that does not follow
        {R"({"a":tru})", false},
        {R"({"a":fRlse})", false},  // every letter counts
        {R"({"a":nulL})", true},
        {R"({"a":tru)", false},
        {R"({"a":1,})", true},  // a comma before a closing bracket
        {R"([1,2,])", true},
        {R"({"a":1}})", false},      // a closing bracket too many
        {R"({"a":{"b":1})", false},  // one missing
        {R"({"a":[1})", false},      // a closing bracket of the other kind
        {R"({"a":1])", false},
        {R"(})", false},
        {R"({"a"::1})", false},  // a colon that does not follow a key
        {R"({:1})", false},
        {R"({"a":1,:2})", false},
        {R"({"a" ok :1})", true},   // skipped characters may stand between a key and its colon
        {R"({"a":"open})", false},  // the text ends inside a string
        {R"({"a":"\"})", false},    // an escaped quote ends no string
        {"\xEF\xBB\xBF{\"a\":1}", false},  // a UTF-8 signature
        {"", false},
        {" \t\r\n", false},
        {"\"single\" \t\v\f\r\n", true},  // a single value with only blanks after it
        {"\"single\" x", false},
        {"12 13", false},
        {"nope", false},
        {R"({"a":1} {"b":2} , ok "c" 5)", true},  // stray text after the document
        {R"({"a":1} })", false},
        {R"({"a":1} {"b":2)", false},
        {R"({"a":1} :)", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readPrefsText(c.text) != nullptr, c.readable) << c.text;
    }
}

TEST(PrefReader, NestingIsReadTo512LevelsAndNoDeeper) {
    EXPECT_TRUE(readPrefsText(std::string(512, '[') + std::string(512, ']')));
    EXPECT_FALSE(readPrefsText(std::string(513, '[') + std::string(513, ']')));
    // Containers after the document count too.
    EXPECT_FALSE(readPrefsText("{}" + std::string(513, '[') + std::string(513, ']')));
}

TEST(PrefReader, KeywordsInAnyCaseGiveTheirValues) {
    const auto root = readPrefsText(R"({"a":TrUe,"b":fALSE,"c":NULL})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->members.at("a")->kind, Kind::boolean);
    EXPECT_TRUE(root->members.at("a")->flag);
    EXPECT_EQ(root->members.at("b")->kind, Kind::boolean);
    EXPECT_FALSE(root->members.at("b")->flag);
    EXPECT_EQ(root->members.at("c")->kind, Kind::null);
}

TEST(PrefReader, ReadsNumbersAsIntegersOrDoubles) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    constexpr double largest = std::numeric_limits<double>::max();
    const struct {
        std::string text;
        bool integer;
        double value;
    } cases[] = {
        {"7", true, 7},
        {"-30", true, -30},
        {"0042", true, 42},
        {"-", true, 0},
        {"9223372036854775807", true, static_cast<double>(most)},
        {"-9223372036854775808", true, static_cast<double>(least)},
        // Integers that do not fit 64 bits are doubles, so that they read back as written.
        {"9223372036854775808", false, 9223372036854775808.0},
        {"-9223372036854775809", false, -9223372036854775808.0},
        {"100000000000000000000", false, 1e20},
        {"-0", true, 0},  // an integer: it has no sign
        {"7.5", false, 7.5},
        {"-.25", false, -0.25},
        {"5.", false, 5},
        {"1.2.3", false, 1.2},
        {".", false, 0},
        {"0.1", false, 0.1},
        // Too large for a double: the largest finite one of its sign. Too small: zero.
        {"1" + std::string(400, '0'), false, largest},
        {"-1" + std::string(400, '0'), false, -largest},
        {"1" + std::string(400, '0') + ".5", false, largest},
        {"0." + std::string(400, '0') + "1", false, 0},
    };
    for (const auto& c : cases) {
        const auto root = readPrefsText("[" + c.text + "]");
        ASSERT_TRUE(root) << c.text;
        ASSERT_EQ(root->elements.size(), 1u) << c.text;
        const PrefNode& number = *root->elements[0];
        ASSERT_EQ(number.kind, Kind::number) << c.text;
        EXPECT_EQ(number.isInteger, c.integer) << c.text;
        EXPECT_EQ(number.realValue(), c.value) << c.text;
        EXPECT_EQ(std::signbit(number.realValue()), std::signbit(c.value)) << c.text;
    }
    // The exact integers at both ends.
    EXPECT_EQ(readPrefsText("[9223372036854775807]")->elements[0]->integer, most);
    EXPECT_EQ(readPrefsText("[-9223372036854775808]")->elements[0]->integer, least);
}

TEST(PrefReader, ExponentsAndSignsEndANumber) {
    const auto root = readPrefsText(R"({"a":1e5,"b":2+3,"c":4-5,"d":2.5e3,"e":-1.5E-2})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->members.at("a")->integer, 1);
    EXPECT_EQ(root->members.at("b")->integer, 2);
    EXPECT_EQ(root->members.at("c")->integer, 4);
    EXPECT_EQ(root->members.at("d")->real, 2.5);
    EXPECT_EQ(root->members.at("e")->real, -1.5);
    EXPECT_EQ(root->members.size(), 5u);  // the rest had no key and was dropped
}

TEST(PrefReader, OnlyABackslashBeforeAQuoteIsAnEscape) {
    const auto root = readPrefsText(R"({"k\"ey":"a\"b\n\\c\\\"d"})");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->members.count("k\"ey"), 1u);
    EXPECT_EQ(root->members.at("k\"ey")->text, R"(a"b\n\\c\\"d)");
}

TEST(PrefReader, TheFirstOfTwoMembersWithOneKeyStays) {
    const auto root = readPrefsText(R"({"a":1,"b":{"x":1},"a":"two","b":{"y":2},"c":3})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->members.at("a")->integer, 1);
    EXPECT_EQ(root->members.at("b")->members.count("x"), 1u);
    EXPECT_EQ(root->members.at("b")->members.count("y"), 0u);
    EXPECT_EQ(root->members.at("c")->integer, 3);  // reading goes on after a dropped container
}

TEST(PrefReader, KeysAreExact) {
    const auto root = readPrefsText(R"({"autoVCheck":1,"AUTOVCHECK":2,"autoVCheck ":3})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->members.size(), 3u);
    EXPECT_EQ(root->members.at("AUTOVCHECK")->integer, 2);
}

TEST(PrefReader, TheDocumentIsTheFirstContainer) {
    const auto root = readPrefsText(R"( [ "a" , { "k" : [ ] } ] {"dropped":1})");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->kind, Kind::array);
    ASSERT_EQ(root->elements.size(), 2u);
    EXPECT_EQ(root->elements[0]->text, "a");
    EXPECT_EQ(root->elements[1]->members.at("k")->kind, Kind::array);
}

// A file's bytes are read straight, without making the text of them first; what is read must be
// what the text holds, CRs that stand alone included (the text drops them, so they may join a
// number, a keyword or a backslash to a quote).
TEST(PrefReader, StoredBytesReadAsTheirText) {
    const std::string cases[] = {
        "{\r\r\n\t\"Prefs\":\r\r\n\t{\r\r\n\t\t\"a\":1,\r\r\n\t\t\"b\":\"x\"\r\r\n\t}\r\r\n}",
        "{\"a\":1}\n",
        "{\"a\":\"one\r\r\ntwo\",\"b\":\"one\ntwo\",\"c\":\"end\r\n\"}",
        "{\"k\r\r\ney\":[\"\\\r\n\"]}",  // a backslash before a line break escapes nothing
        "[1\r2]",                        // the text holds 12
        "[tr\rue]",                      // and true
        "{\"a\":\"b\rc\"}",              // and "bc"
        "{\"a\":\"b\\\r\"c\"}",          // and an escaped quote
        "{\"k\rey\":1}",
        "\r{\"a\":1}",
        "{\"a\":1}\r",
        "{\"a\":1\r}",
        "12\r3",
        "\"a\rb\"",
        "5\r",
        "\r",
        "{\"a\":1",
        "{\"a\":\"open\r",
        "",
    };
    for (const std::string& bytes : cases) {
        const PrefNodePtr straight = readPrefsBytes(bytes);
        const PrefNodePtr asText = readPrefsText(prefsTextFromBytes(bytes));
        ASSERT_EQ(straight != nullptr, asText != nullptr) << bytes;
        if (straight) {
            EXPECT_EQ(writePrefsText(*straight), writePrefsText(*asText)) << bytes;
        }
    }
    EXPECT_EQ(readPrefsBytes("[1\r2]")->elements.at(0)->integer, 12);
    EXPECT_EQ(readPrefsBytes("{\"a\":\"one\r\r\ntwo\"}")->members.at("a")->text, "one\r\ntwo");
}

// Members come in any order and are kept in the order of their keys; of two with one key the one
// read first stays, wherever the two stand.
TEST(PrefReader, MembersAreOrderedByKeyWhateverTheirOrderInTheText) {
    const auto root = readPrefsText(R"({"c":1,"a":2,"b":3,"a":4,"c":5,"d":6,"b":7})");
    ASSERT_TRUE(root);
    std::string keys;
    for (const auto& [key, value] : root->members) keys += key + std::to_string(value->integer);
    EXPECT_EQ(keys, "a2b3c1d6");
}

}  // namespace
}  // namespace hdi::core::internal
