// The session reader: each command's words in, the typed command or the exact error out; and a
// whole file read before anything runs.
#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "commands.h"
#include "session.h"
#include "word_readers.h"

namespace {

using namespace runner::command;
using runner::Command;
using runner::Words;

// Pairs one command's words with the typed command readCommand must return. EXPECT_EQ compares
// whole commands, so a wrong, extra or missing field fails the case.
struct Reads {
    Words words;
    Command command;
};

// A path point written as a lone "x,y" is expected to read as anchor, in and out all at that
// point, with the last field true. The "anchor/in/out" form gives three separate points and false.
hostapi::SegPoint corner(double x, double y) {
    return {{x, y}, {x, y}, {x, y}, true};
}

class CommandsRead : public testing::TestWithParam<Reads> {};

TEST_P(CommandsRead, IntoTheirTypedCommand) {
    EXPECT_EQ(runner::readCommand(GetParam().words), GetParam().command);
}

// Points worth noting: "6e1" reads as 60, so exponents are accepted. "007" keeps both the number 7
// and its text. A submenu title keeps its trailing space. about, preferences and group give 10,
// 270 and 0. A bare "menu" reads like "menus". A trailing request word fills the companion's last
// field. companion view accepts nan and -inf, which other commands refuse. 2028-02-29 is accepted
// as a leap day.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandsRead,
    testing::Values(
        Reads{{"host", "version", "24"}, HostVersion{24}}, Reads{{"load"}, Load{}},
        Reads{{"load", "copy", "Second_2-b"}, LoadCopy{"Second_2-b"}}, Reads{{"start"}, Start{}},
        Reads{{"start-up"}, StartUpOnly{}}, Reads{{"post-start-up"}, PostStartUp{}},
        Reads{{"today", "2028-02-29"}, Today{"2028-02-29"}},
        Reads{{"web", "fail", "Internet appears to be offline."},
              WebFail{"Internet appears to be offline."}},
        Reads{{"sleep", "0.5"}, Sleep{0.5}},
        Reads{{"other", "submenu", "About Morvane Plugins", "about"},
              OtherMenu{10, "About Morvane Plugins"}},
        Reads{{"other", "submenu", "Morvane Plugins ", "preferences"},
              OtherMenu{270, "Morvane Plugins "}},
        Reads{{"other", "group", "Morvane Plugins"}, OtherMenu{0, "Morvane Plugins"}},
        Reads{{"quit"}, Quit{}}, Reads{{"restart"}, Restart{}},
        Reads{{"answer", "Yes, load it"}, Answer{"Yes, load it"}},
        Reads{{"new", "document", "800", "0.5"}, NewDocument{800, 0.5}},
        Reads{{"zoom", "0.03125"}, Zoom{0.03125}}, Reads{{"tool", "Orthavel"}, Tool{"Orthavel"}},
        Reads{{"hold", "shift", "control"},
              Keys{true, hostapi::modifierShift | hostapi::modifierControl}},
        Reads{{"release", "alt"}, Keys{false, hostapi::modifierAlt}},
        Reads{{"move", "1", "-2"}, Mouse{Mouse::Action::move, {1, -2}}},
        Reads{{"down", "1.5", "2"}, Mouse{Mouse::Action::down, {1.5, 2}}},
        Reads{{"drag", "3", "4"}, Mouse{Mouse::Action::drag, {3, 4}}},
        Reads{{"up", "5", "6e1"}, Mouse{Mouse::Action::up, {5, 60}}},
        Reads{{"path", "open", "10,10", "20,10"}, Path{false, {corner(10, 10), corner(20, 10)}}},
        Reads{{"path", "closed", "100,100/90,100/110,101"},
              Path{true, {{{100, 100}, {90, 100}, {110, 101}, false}}}},
        Reads{{"rect", "1", "2", "3", "0"}, Rect{1, 2, 3, 0}},
        Reads{{"placed", "1", "2", "3", "4"}, Placed{1, 2, 3, 4}},
        Reads{{"group", "begin"}, GroupBegin{}}, Reads{{"group", "end"}, GroupEnd{}},
        Reads{{"deselect"}, Deselect{}}, Reads{{"select", "all"}, SelectAll{}},
        Reads{{"select", "art", "007"}, SelectArt{{7, "007"}}},
        // No part named selects the anchor; named parts add up.
        Reads{{"select", "point", "2", "0"}, SelectPoint{{2, "2"}, 0, hostapi::selectedAnchor}},
        Reads{{"select", "point", "2", "1", "in", "out"},
              SelectPoint{{2, "2"}, 1, hostapi::selectedIn | hostapi::selectedOut}},
        Reads{{"wait"}, Wait{}}, Reads{{"menus"}, Menus{}}, Reads{{"menu"}, Menus{}},
        Reads{{"menu", "Morvane Plugins", "Trevale..."}, Menu{"Morvane Plugins", "Trevale..."}},
        Reads{{"dialog", "\"Trevale Preferences\": type field 1 \"-45\"; click \"OK\""},
              Dialog{"\"Trevale Preferences\": type field 1 \"-45\"; click \"OK\"", {}}},
        Reads{{"options", "Orthavel"}, Options{"Orthavel"}},
        Reads{{"companion", "load", "Hot Door CADtools"},
              Companion{Companion::Setting::load, "Hot Door CADtools", {}, ""}},
        Reads{{"companion", "unload"}, Companion{Companion::Setting::unload, "", {}, ""}},
        Reads{{"companion", "version", "11", "1", "2"},
              Companion{Companion::Setting::version, "", {11, 1, 2}, ""}},
        Reads{{"companion", "view", "35", "145"},
              Companion{Companion::Setting::view, "", {35, 145}, ""}},
        Reads{{"companion", "result", "-3"}, Companion{Companion::Setting::result, "", {-3}, ""}},
        Reads{{"companion", "invalid", "scale"},
              Companion{Companion::Setting::invalid, "scale", {}, ""}},
        Reads{{"companion", "fail", "prepare"},
              Companion{Companion::Setting::fail, "prepare", {}, ""}},
        Reads{{"companion", "fail", "send", "5"},
              Companion{Companion::Setting::fail, "send", {5}, ""}},
        // One request only; a valid byte of any value; angles that are no numbers.
        Reads{{"companion", "fail", "send", "5", "scale"},
              Companion{Companion::Setting::fail, "send", {5}, "scale"}},
        Reads{{"companion", "fail", "release", "view"},
              Companion{Companion::Setting::fail, "release", {}, "view"}},
        Reads{{"companion", "result", "7", "version"},
              Companion{Companion::Setting::result, "", {7}, "version"}},
        Reads{{"companion", "valid", "view", "255"},
              Companion{Companion::Setting::valid, "view", {255}, ""}},
        Reads{{"companion", "view", "nan", "-inf"},
              Companion{Companion::Setting::view,
                        "",
                        {std::numeric_limits<double>::quiet_NaN(),
                         -std::numeric_limits<double>::infinity()},
                        ""}}));

// The error is a C string so EXPECT_STREQ compares the text exactly, not the pointer.
struct Refused {
    Words words;
    const char* error;
};

class CommandsRefused : public testing::TestWithParam<Refused> {};

// readCommand must throw std::invalid_argument. If it returns, FAIL is reached. Any other
// exception escapes the catch, and gtest reports it as an error.
TEST_P(CommandsRefused, WithTheirExactError) {
    try {
        runner::readCommand(GetParam().words);
        FAIL() << "read";
    } catch (const std::invalid_argument& refused) {
        EXPECT_STREQ(refused.what(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandsRefused,
    testing::Values(
        Refused{{"draw"}, "unknown command \"draw\""},
        Refused{{"host", "version"}, "usage: host version N"},
        Refused{{"host", "release", "23"}, "usage: host version N"},
        Refused{{"host", "version", "2x"}, "expected a major version, not \"2x\""},
        Refused{{"host", "version", "-1"}, "a major version is a positive number, not \"-1\""},
        Refused{{"host", "version", "0"}, "a major version is a positive number, not \"0\""},
        Refused{{"load", "copy"}, "usage: load, or load copy NAME"},
        Refused{{"load", "twice", "A"}, "usage: load, or load copy NAME"},
        Refused{{"load", "copy", "../A"}, "a copy's name holds only letters, digits, - and _"},
        Refused{{"load", "copy", ""}, "a copy needs a name"},
        Refused{{"today", "2027-02-29"}, "expected a date YYYY-MM-DD, not \"2027-02-29\""},
        Refused{{"today", "1900-02-29"}, "expected a date YYYY-MM-DD, not \"1900-02-29\""},
        Refused{{"today", "2028-13-01"}, "expected a date YYYY-MM-DD, not \"2028-13-01\""},
        Refused{{"today", "2028-4-01"}, "expected a date YYYY-MM-DD, not \"2028-4-01\""},
        Refused{{"today"}, "usage: today YYYY-MM-DD"},
        Refused{{"web", "fail", ""}, "a failed request needs the text it fails with"},
        Refused{{"web", "pass", "x"}, "usage: web fail \"TEXT\""},
        Refused{{"other", "submenu", "X", "file"}, "expected about or preferences, not \"file\""},
        Refused{{"other", "menu", "X", "about"},
                "usage: other submenu \"TITLE\" about|preferences, or other group \"TITLE\""},
        Refused{{"sleep", "61"}, "a sleep lasts 0 to 60 seconds, not \"61\""},
        Refused{{"sleep", "-1"}, "a sleep lasts 0 to 60 seconds, not \"-1\""},
        Refused{{"start", "now"}, "usage: start"}, Refused{{"quit", "1"}, "usage: quit"},
        Refused{{"restart", "1"}, "usage: restart"}, Refused{{"deselect", "1"}, "usage: deselect"},
        Refused{{"answer"}, "usage: answer \"button\""},
        Refused{{"new", "page", "1", "1"}, "usage: new document WIDTH HEIGHT"},
        Refused{{"new", "document", "0", "1"}, "a document needs a positive width and height"},
        Refused{{"new", "document", "1", "-1"}, "a document needs a positive width and height"},
        Refused{{"new", "document", "1", "tall"}, "expected a height, not \"tall\""},
        Refused{{"zoom"}, "usage: zoom FACTOR"},
        Refused{{"zoom", "0"}, "the zoom must be positive"},
        Refused{{"zoom", "inf"}, "expected a zoom factor, not \"inf\""},
        Refused{{"tool"}, "usage: tool TITLE"},
        Refused{{"hold"}, "usage: hold shift|alt|control ..."},
        Refused{{"release"}, "usage: release shift|alt|control ..."},
        Refused{{"hold", "shift", "meta"}, "expected shift, alt or control, not \"meta\""},
        Refused{{"drag", "1"}, "usage: down|drag|up|move X Y"},
        Refused{{"up", "x", "1"}, "expected an x coordinate, not \"x\""},
        Refused{{"down", "1", "1e999"}, "expected a y coordinate, not \"1e999\""},
        Refused{{"path", "open"}, "usage: path open|closed POINT ..."},
        Refused{{"path", "ajar", "1,1"}, "usage: path open|closed POINT ..."},
        Refused{{"path", "open", "1;1"}, "expected a point x,y, not \"1;1\""},
        Refused{{"path", "open", "1,1/2,2"}, "expected anchor/in/out, not \"1,1/2,2\""},
        Refused{{"path", "open", "1,nan"}, "expected a y coordinate, not \"nan\""},
        Refused{{"rect", "1", "2", "3"}, "usage: rect|placed X Y WIDTH HEIGHT"},
        Refused{{"placed", "1", "2", "3", "4", "5"}, "usage: rect|placed X Y WIDTH HEIGHT"},
        Refused{{"rect", "1", "2", "-3", "4"}, "a width or height cannot be negative"},
        Refused{{"placed", "1", "2", "3", "-4"}, "a width or height cannot be negative"},
        Refused{{"rect", "a", "2", "3", "4"}, "expected a number, not \"a\""},
        Refused{{"group", "start"}, "usage: group begin|end"},
        Refused{{"select", "some"},
                "usage: select all, select art N, or select point N INDEX [anchor] [in] [out]"},
        Refused{{"select", "art", "1", "2"},
                "usage: select all, select art N, or select point N INDEX [anchor] [in] [out]"},
        Refused{{"select", "art", "one"}, "expected an art number, not \"one\""},
        Refused{{"select", "point", "1", "x"}, "expected a point index, not \"x\""},
        Refused{{"select", "point", "1", "0", "handle"},
                "expected anchor, in or out, not \"handle\""},
        Refused{{"wait", "5"}, "usage: wait"},
        Refused{{"menu", "Morvane Plugins"}, "usage: menu \"GROUP\" \"ITEM\", or menu"},
        Refused{{"options"}, "usage: options TOOL"},
        Refused{{"companion", "view", "35"},
                "usage: companion load \"NAME\" | unload | version MAJOR MINOR PATCH | view Z X | "
                "result N [REQUEST] | invalid REQUEST | valid REQUEST BYTE | "
                "fail allocate|prepare|release|send N [REQUEST], where REQUEST is "
                "version|scale|view"},
        Refused{{"companion", "version", "11", "1", "x"}, "expected a version number, not \"x\""},
        Refused{{"companion", "invalid", "name"}, "expected version, scale or view, not \"name\""},
        Refused{{"companion", "fail", "free"},
                "expected allocate, prepare, release or send N, not \"free\""},
        Refused{{"companion", "fail", "prepare", "size"},
                "expected version, scale or view, not \"size\""},
        Refused{{"companion", "valid", "view", "256"}, "a byte is 0 to 255, not \"256\""},
        Refused{{"companion", "valid", "view", "-1"}, "a byte is 0 to 255, not \"-1\""},
        Refused{{"companion", "view", "35", "north"},
                "expected an angle (or nan, inf, -inf), not \"north\""}));

// A word is quoted at most 60 characters long, its control bytes escaped.
TEST(ErrorMessages, QuoteAShortPrintableFormOfTheWord) {
    // Invalid bytes and control characters appear as lowercase \xNN. That covers a lone 0xFF, a
    // truncated 0xE2 0x82 and a byte-order mark. A valid é is kept. NEL is valid UTF-8 but still
    // escaped as a control. The limit counts characters: 59 w plus é is 60 characters but 61
    // bytes, so it is kept whole. The following x is cut, and "..." goes outside the closing
    // quote. Exactly 60 w gets no ellipsis. The NUL case needs the length constructor, because a
    // literal would stop at the NUL.
    const struct {
        std::string word;
        std::string shown;
    } cases[] = {
        {"plain", "\"plain\""},
        {"\x1b[2J\x01", "\"\\x1b[2J\\x01\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"\xEF\xBB\xBFhold", "\"\\xef\\xbb\\xbfhold\""},   // a byte-order mark
        {"\xC2\x85 \xC3\xA9", "\"\\xc2\\x85 \xC3\xA9\""},  // NEL escaped, an accent kept
        {"\xFF\xC3", "\"\\xff\\xc3\""},                    // bytes that start no character
        {"a\xE2\x82", "\"a\\xe2\\x82\""},                  // a character cut short
        {"\xC2\x85\xC3\xA9", "\"\\xc2\\x85\xC3\xA9\""},
        {std::string(60, 'w'), "\"" + std::string(60, 'w') + "\""},
        {std::string(10'000'000, 'w'), "\"" + std::string(60, 'w') + "\"..."},
        {std::string(59, 'w') + "\xC3\xA9" + "x", "\"" + std::string(59, 'w') + "\xC3\xA9\"..."},
    };
    // Streaming the expected form names the failing case, since all cases share one loop.
    for (const auto& tested : cases) {
        EXPECT_EQ(runner::quoted(tested.word), tested.shown) << tested.shown;
    }
}

// An empty error means the text must parse. Otherwise the error is the whole what() text, with
// file name and line.
struct SessionCase {
    const char* text;
    const char* error;  // empty: read
};

TEST(SessionReader, ReadsAWholeFileOrNamesTheLineThatDoesNotRead) {
    const SessionCase cases[] = {
        {"# nothing\n\n   \t\n", ""},
        {"load # the module\nanswer \"say \\\"no\\\" \\\\ twice\"\n", ""},
        {"load\n\nzoom 0\n", "s.session:3: the zoom must be positive"},
        // A text left open is found first, wherever it stands.
        {"draw\nanswer \"open\n", "s.session:2: a text in quotes is not closed"},
        {"start\nhold \x1b[31m\n",
         "s.session:2: expected shift, alt or control, not \"\\x1b[31m\""},
        {"tool \"\x07\"x\n", "s.session:1: usage: tool TITLE"},
    };
    for (const auto& tested : cases) {
        // A clean parse with a non-empty expected error fails the case. A SessionError must carry
        // exactly the expected text. Any other exception is reported as an error.
        try {
            const auto session = runner::parseSession(tested.text, "s.session");
            EXPECT_STREQ(tested.error, "") << tested.text;
        } catch (const runner::SessionError& refused) {
            EXPECT_STREQ(refused.what(), tested.error) << tested.text;
        }
    }
    const auto session = runner::parseSession("load\n# two\nanswer \"a \\\"b\\\" \\\\\"\n", "s");
    ASSERT_EQ(session.commands.size(), 2u);
    EXPECT_EQ(session.commands[0].line, 1);
    EXPECT_EQ(session.commands[1].line, 3);
    EXPECT_EQ(session.commands[1].command, Command(Answer{"a \"b\" \\"}));
}

}  // namespace
