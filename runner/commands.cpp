/*
 * Turns one runner session line, already split into words, into a Command value. readCommand
 * matches the first word against a table whose rows give that word, its usage text and a reader.
 * Each reader checks its word count and values, and throws std::invalid_argument with either
 * "usage: " plus the row's text or a more specific message. commandTable exposes the same rows to
 * callers. The equality operators compare commands field by field, and the companion's values
 * count two NaNs as equal.
 */
#include "commands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "hostapi/menu_suite.h"
#include "word_readers.h"

namespace runner {
namespace command {
namespace {

// An exact comparison of both coordinates: -0 equals 0, and a NaN coordinate never matches.
bool samePoint(hostapi::Point a, hostapi::Point b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

bool operator==(const Mouse& a, const Mouse& b) {
    return a.action == b.action && samePoint(a.location, b.location);
}

// A view angle written nan reads as NaN on both sides: equal as commands.
bool operator==(const Companion& a, const Companion& b) {
    // std::equal is given both ranges, so value lists of different lengths compare unequal instead
    // of reading past the shorter one.
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return a.setting == b.setting && a.text == b.text && a.only == b.only &&
           std::equal(a.values.begin(), a.values.end(), b.values.begin(), b.values.end(), same);
}

// Points are compared in order by anchor, in handle, out handle and corner. The same points in a
// different order make the paths unequal.
bool operator==(const Path& a, const Path& b) {
    if (a.closed != b.closed || a.points.size() != b.points.size()) return false;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const auto &p = a.points[i], &q = b.points[i];
        if (!samePoint(p.anchor, q.anchor) || !samePoint(p.in, q.in) || !samePoint(p.out, q.out) ||
            p.corner != q.corner) {
            return false;
        }
    }
    return true;
}

}  // namespace command

namespace {

// Every reading error is one exception type, so a caller catches a single type for any bad line.
[[noreturn]] void wrong(const std::string& what) {
    throw std::invalid_argument(what);
}

[[noreturn]] void wrongUsage(std::string_view usage) {
    wrong("usage: " + std::string(usage));
}

// The count includes the command word itself: "zoom 2" is two words.
void expectCount(const Words& words, std::size_t count, std::string_view usage) {
    if (words.size() != count) wrongUsage(usage);
}

// The word is kept as written beside its value: "07" gives 7 and "07".
command::ArtNumber artNumber(const std::string& word) {
    return {integer(word, "an art number"), word};
}

// "host version 2" gives HostVersion{2}. A major version of 0 or below gets its own message rather
// than the usage.
Command readHost(const Words& words, std::string_view usage) {
    expectCount(words, 3, usage);
    if (words[1] != "version") wrongUsage(usage);
    const int major = integer(words[2], "a major version");
    if (major < 1) wrong("a major version is a positive number, not " + runner::quoted(words[2]));
    return command::HostVersion{major};
}

// A bare "load" is Load, and "load copy NAME" is LoadCopy. The character loop passes an empty
// name, which the check after it refuses.
Command readLoad(const Words& words, std::string_view usage) {
    if (words.size() == 1) return command::Load{};
    expectCount(words, 3, usage);
    if (words[1] != "copy") wrongUsage(usage);
    for (char c : words[2]) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
            wrong("a copy's name holds only letters, digits, - and _");
        }
    }
    if (words[2].empty()) wrong("a copy needs a name");
    return command::LoadCopy{words[2]};
}

// For commands that take no words after their own.
template <typename Bare>
Command readBare(const Words& words, std::string_view usage) {
    expectCount(words, 1, usage);
    return Bare{};
}

Command readAnswer(const Words& words, std::string_view usage) {
    expectCount(words, 2, usage);
    return command::Answer{words[1]};
}

// The width is checked before the height is read, so "new document 0 x" reports the positive-size
// message, not the bad height.
Command readNew(const Words& words, std::string_view usage) {
    expectCount(words, 4, usage);
    if (words[1] != "document") wrongUsage(usage);
    const double width = number(words[2], "a width");
    if (width <= 0) wrong("a document needs a positive width and height");
    const double height = number(words[3], "a height");
    if (height <= 0) wrong("a document needs a positive width and height");
    return command::NewDocument{width, height};
}

Command readZoom(const Words& words, std::string_view usage) {
    expectCount(words, 2, usage);
    const double factor = number(words[1], "a zoom factor");
    if (factor <= 0) wrong("the zoom must be positive");
    return command::Zoom{factor};
}

Command readTool(const Words& words, std::string_view usage) {
    expectCount(words, 2, usage);
    return command::Tool{words[1]};
}

// The first word decides hold (true) or release (false). The modifier bits are ORed, so naming one
// twice is harmless.
Command readKeys(const Words& words, std::string_view usage) {
    if (words.size() < 2) wrongUsage(usage);
    command::Keys keys{words[0] == "hold", 0};
    for (std::size_t i = 1; i < words.size(); ++i) keys.modifiers |= modifierBit(words[i]);
    return keys;
}

Command readMouse(const Words& words, std::string_view usage) {
    using Action = command::Mouse::Action;
    expectCount(words, 3, usage);
    // Any word but move, down or drag becomes up. Only "up" reaches that case, because the table
    // sends just these four words here.
    const Action action = words[0] == "move"   ? Action::move
                          : words[0] == "down" ? Action::down
                          : words[0] == "drag" ? Action::drag
                                               : Action::up;
    const double x = number(words[1], "an x coordinate");
    return command::Mouse{action, {x, number(words[2], "a y coordinate")}};
}

// At least one point is needed, and each word after open or closed reads as one segPoint.
Command readPath(const Words& words, std::string_view usage) {
    if (words.size() < 3 || (words[1] != "open" && words[1] != "closed")) wrongUsage(usage);
    command::Path path{words[1] == "closed", {}};
    for (std::size_t i = 2; i < words.size(); ++i) path.points.push_back(segPoint(words[i]));
    return path;
}

// A rectangle's or a placed image's X Y WIDTH HEIGHT.
std::array<double, 4> box(const Words& words, std::string_view usage) {
    expectCount(words, 5, usage);
    std::array<double, 4> values{};
    for (std::size_t i = 1; i < 5; ++i) values[i - 1] = number(words[i], "a number");
    if (values[2] < 0 || values[3] < 0) wrong("a width or height cannot be negative");
    return values;
}

Command readRect(const Words& words, std::string_view usage) {
    const auto [x, y, width, height] = box(words, usage);
    return command::Rect{x, y, width, height};
}

Command readPlaced(const Words& words, std::string_view usage) {
    const auto [x, y, width, height] = box(words, usage);
    return command::Placed{x, y, width, height};
}

Command readGroup(const Words& words, std::string_view usage) {
    expectCount(words, 2, usage);
    if (words[1] == "begin") return command::GroupBegin{};
    if (words[1] == "end") return command::GroupEnd{};
    // wrongUsage never returns, so the function needs no return after it.
    wrongUsage(usage);
}

// "select point 3 0" selects the anchor alone, because the loop doesn't run for four words.
// "select point 3 0 in out" selects in and out without the anchor.
Command readSelect(const Words& words, std::string_view usage) {
    if (words.size() == 2 && words[1] == "all") return command::SelectAll{};
    if (words.size() == 3 && words[1] == "art") return command::SelectArt{artNumber(words[2])};
    if (words.size() < 4 || words[1] != "point") wrongUsage(usage);
    command::SelectPoint select{artNumber(words[2]), integer(words[3], "a point index"), 0};
    for (std::size_t i = 4; i < words.size(); ++i) {
        if (words[i] == "anchor") {
            select.parts |= hostapi::selectedAnchor;
        } else if (words[i] == "in") {
            select.parts |= hostapi::selectedIn;
        } else if (words[i] == "out") {
            select.parts |= hostapi::selectedOut;
        } else {
            wrong("expected anchor, in or out, not " + runner::quoted(words[i]));
        }
    }
    if (words.size() == 4) select.parts = hostapi::selectedAnchor;  // no part named
    return select;
}

// A bare "menu" gives the same Menus command as "menus".
Command readMenu(const Words& words, std::string_view usage) {
    if (words.size() == 1) return command::Menus{};
    expectCount(words, 3, usage);
    return command::Menu{words[1], words[2]};
}

// "other group T" gives menu group 0. A submenu must name about or preferences, each mapped to its
// menu group constant.
Command readOther(const Words& words, std::string_view usage) {
    if (words.size() == 3 && words[1] == "group") return command::OtherMenu{0, words[2]};
    expectCount(words, 4, usage);
    if (words[1] != "submenu") wrongUsage(usage);
    if (words[3] == "about") return command::OtherMenu{hostapi::menuGroupAbout, words[2]};
    if (words[3] == "preferences") {
        return command::OtherMenu{hostapi::menuGroupPreferences, words[2]};
    }
    wrong("expected about or preferences, not " + runner::quoted(words[3]));
}

// The session reader hands the dialog script over unsplit: words[1] is the rest of the line.
Command readDialog(const Words& words, std::string_view usage) {
    expectCount(words, 2, usage);
    try {
        return command::Dialog{words[1], host::parseDialogScript(words[1])};
    } catch (const host::DialogScriptError& wrongScript) {
        wrong(wrongScript.what());
    }
}

Command readOptions(const Words& words, std::string_view usage) {
    expectCount(words, 2, usage);
    return command::Options{words[1]};
}

// "version", "scale" or "view": one of the companion's requests.
std::string companionRequest(const std::string& word) {
    if (word != "version" && word != "scale" && word != "view") {
        wrong("expected version, scale or view, not " + runner::quoted(word));
    }
    return word;
}

// A view angle as the companion may answer it: also nan, inf and -inf, which the plug-in must
// refuse.
double viewAngle(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc() || result.ptr != end) {
        wrong("expected an angle (or nan, inf, -inf), not " + runner::quoted(word));
    }
    return value;
}

Command readCompanion(const Words& words, std::string_view usage) {
    using Setting = command::Companion::Setting;
    if (words.size() < 2) wrongUsage(usage);
    const std::string& what = words[1];
    // The request a setting is limited to, when the last word names one beyond `count` words.
    auto only = [&](std::size_t count) -> std::string {
        if (words.size() == count) return "";
        expectCount(words, count + 1, usage);
        return companionRequest(words[count]);
    };
    if (what == "load") {
        expectCount(words, 3, usage);
        return command::Companion{Setting::load, words[2], {}, ""};
    }
    if (what == "unload") {
        expectCount(words, 2, usage);
        return command::Companion{Setting::unload, "", {}, ""};
    }
    if (what == "version") {
        std::vector<double> parts;
        expectCount(words, 5, usage);
        // The three version parts are read as integers and kept as doubles in the values.
        for (std::size_t i = 2; i < 5; ++i) parts.push_back(integer(words[i], "a version number"));
        return command::Companion{Setting::version, "", parts, ""};
    }
    if (what == "view") {
        expectCount(words, 4, usage);
        return command::Companion{
            Setting::view, "", {viewAngle(words[2]), viewAngle(words[3])}, ""};
    }
    if (what == "result") {
        if (words.size() < 3) wrongUsage(usage);
        const double result = integer(words[2], "a result");
        return command::Companion{Setting::result, "", {result}, only(3)};
    }
    if (what == "invalid") {
        expectCount(words, 3, usage);
        return command::Companion{Setting::invalid, companionRequest(words[2]), {}, ""};
    }
    if (what == "valid") {
        expectCount(words, 4, usage);
        const int byte = integer(words[3], "a byte");
        // Values outside 0 to 255 are refused with their own message, not the usage.
        if (byte < 0 || byte > 255) wrong("a byte is 0 to 255, not " + runner::quoted(words[3]));
        return command::Companion{Setting::valid, companionRequest(words[2]), {double(byte)}, ""};
    }
    if (what == "fail") {
        // "fail send N" is tried first. A bare "fail send" falls through to the list check below,
        // which refuses "send" because no N follows it.
        if (words.size() >= 4 && words[2] == "send") {
            const double error = integer(words[3], "a host error");
            return command::Companion{Setting::fail, "send", {error}, only(4)};
        }
        if (words.size() < 3) wrongUsage(usage);
        if (words[2] != "allocate" && words[2] != "prepare" && words[2] != "release") {
            wrong("expected allocate, prepare, release or send N, not " + runner::quoted(words[2]));
        }
        return command::Companion{Setting::fail, words[2], {}, only(3)};
    }
    // A companion word that none of the branches above matched.
    wrongUsage(usage);
}

// A calendar date written YYYY-MM-DD, leap days only in leap years.
Command readToday(const Words& words, std::string_view usage) {
    expectCount(words, 2, usage);
    const std::string& date = words[1];
    // A non-digit gives -1, which the range check below refuses.
    auto digits = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(date[i]))) return -1;
            value = value * 10 + (date[i] - '0');
        }
        return value;
    };
    // A wrong length or missing dashes leaves year, month and day at -1.
    const bool shaped = date.size() == 10 && date[4] == '-' && date[7] == '-';
    const int year = shaped ? digits(0, 4) : -1;
    const int month = shaped ? digits(5, 2) : -1;
    const int day = shaped ? digits(8, 2) : -1;
    // 2000 and 2024 are leap years but 1900 is not, so "1900-02-29" is refused and "2000-02-29"
    // accepted.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested for 1 to 12 before it indexes monthDays, and short-circuit evaluation
    // keeps a bad month from reaching the index.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0)) {
        wrong("expected a date YYYY-MM-DD, not " + runner::quoted(date));
    }
    return command::Today{date};
}

Command readWeb(const Words& words, std::string_view usage) {
    expectCount(words, 3, usage);
    if (words[1] != "fail") wrongUsage(usage);
    // The failure text must not be empty.
    if (words[2].empty()) wrong("a failed request needs the text it fails with");
    return command::WebFail{words[2]};
}

// Longer would only hold a session up: a request's whole time is 20 seconds.
constexpr double longestSleep = 60;

Command readSleep(const Words& words, std::string_view usage) {
    expectCount(words, 2, usage);
    const double seconds = number(words[1], "seconds");
    // Both ends are allowed: 0 and 60 are accepted, and 60.5 is refused.
    if (seconds < 0 || seconds > longestSleep) {
        wrong("a sleep lasts 0 to 60 seconds, not " + runner::quoted(words[1]));
    }
    return command::Sleep{seconds};
}

// The first word must match a row exactly. Several rows share one reader and usage text, such as
// hold and release, the four mouse words, and rect and placed, and their readers look at words[0]
// where the choice matters.
constexpr CommandRow table[] = {
    {"host", "host version N", readHost},
    {"load", "load, or load copy NAME", readLoad},
    {"start", "start", readBare<command::Start>},
    {"start-up", "start-up", readBare<command::StartUpOnly>},
    {"post-start-up", "post-start-up", readBare<command::PostStartUp>},
    {"today", "today YYYY-MM-DD", readToday},
    {"quit", "quit", readBare<command::Quit>},
    {"restart", "restart", readBare<command::Restart>},
    {"answer", "answer \"button\"", readAnswer},
    {"new", "new document WIDTH HEIGHT", readNew},
    {"zoom", "zoom FACTOR", readZoom},
    {"tool", "tool TITLE", readTool},
    {"hold", "hold shift|alt|control ...", readKeys},
    {"release", "release shift|alt|control ...", readKeys},
    {"move", "down|drag|up|move X Y", readMouse},
    {"down", "down|drag|up|move X Y", readMouse},
    {"drag", "down|drag|up|move X Y", readMouse},
    {"up", "down|drag|up|move X Y", readMouse},
    {"path", "path open|closed POINT ...", readPath},
    {"rect", "rect|placed X Y WIDTH HEIGHT", readRect},
    {"placed", "rect|placed X Y WIDTH HEIGHT", readPlaced},
    {"group", "group begin|end", readGroup},
    {"deselect", "deselect", readBare<command::Deselect>},
    {"wait", "wait", readBare<command::Wait>},
    {"web", "web fail \"TEXT\"", readWeb},
    {"sleep", "sleep SECONDS", readSleep},
    {"menu", "menu \"GROUP\" \"ITEM\", or menu", readMenu},
    {"menus", "menus", readBare<command::Menus>},
    {"other", "other submenu \"TITLE\" about|preferences, or other group \"TITLE\"", readOther},
    {"dialog", "dialog TITLE: ACTION; ...", readDialog},
    {"options", "options TOOL", readOptions},
    {"companion",
     "companion load \"NAME\" | unload | version MAJOR MINOR PATCH | view Z X | "
     "result N [REQUEST] | invalid REQUEST | valid REQUEST BYTE | "
     "fail allocate|prepare|release|send N [REQUEST], where REQUEST is version|scale|view",
     readCompanion},
    {"select", "select all, select art N, or select point N INDEX [anchor] [in] [out]", readSelect},
};

}  // namespace

// The same rows readCommand searches, in the same order.
std::span<const CommandRow> commandTable() {
    return table;
}

// words must not be empty: front() on an empty list is undefined. The rows are searched in order
// and the first exact match reads the line.
Command readCommand(const Words& words) {
    for (const auto& row : table) {
        if (row.word == words.front()) return row.read(words, row.usage);
    }
    // The whole table was searched without a match for the first word.
    wrong("unknown command " + runner::quoted(words.front()));
}

}  // namespace runner
