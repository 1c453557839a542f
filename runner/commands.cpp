#include "commands.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace runner {
namespace {

using Words = std::vector<std::string>;

[[noreturn]] void wrong(const std::string& what) {
    throw std::invalid_argument(what);
}

void expectCount(const Words& words, std::size_t count, const char* usage) {
    if (words.size() != count) wrong(std::string("usage: ") + usage);
}

hostapi::Point pointOf(const std::string& word) {
    const auto comma = word.find(',');
    if (comma == std::string::npos) wrong("expected a point x,y, not \"" + word + "\"");
    return {number(word.substr(0, comma), "an x coordinate"),
            number(word.substr(comma + 1), "a y coordinate")};
}

}  // namespace

double number(const std::string& word, const char* what) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        wrong(std::string("expected ") + what + ", not \"" + word + "\"");
    }
    return value;
}

int integer(const std::string& word, const char* what) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (word.empty() || result.ec != std::errc() || result.ptr != end) {
        wrong(std::string("expected ") + what + ", not \"" + word + "\"");
    }
    return value;
}

std::uint32_t modifierBit(const std::string& word) {
    if (word == "shift") return hostapi::modifierShift;
    if (word == "alt") return hostapi::modifierAlt;
    if (word == "control") return hostapi::modifierControl;
    wrong("expected shift, alt or control, not \"" + word + "\"");
}

hostapi::SegPoint segPoint(const std::string& word) {
    hostapi::SegPoint point;
    const auto slash = word.find('/');
    if (slash == std::string::npos) {
        point.anchor = pointOf(word);
        point.in = point.anchor;
        point.out = point.anchor;
        point.corner = true;
        return point;
    }
    const auto second = word.find('/', slash + 1);
    if (second == std::string::npos) wrong("expected anchor/in/out, not \"" + word + "\"");
    point.anchor = pointOf(word.substr(0, slash));
    point.in = pointOf(word.substr(slash + 1, second - slash - 1));
    point.out = pointOf(word.substr(second + 1));
    return point;
}

void checkCommand(const Words& words) {
    const std::string& verb = words.front();
    if (verb == "host") {
        expectCount(words, 3, "host version N");
        if (words[1] != "version") wrong("usage: host version N");
        integer(words[2], "a major version");
    } else if (verb == "load") {
        if (words.size() == 1) return;
        expectCount(words, 3, "load, or load copy NAME");
        if (words[1] != "copy") wrong("usage: load, or load copy NAME");
        for (char c : words[2]) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
                wrong("a copy's name holds only letters, digits, - and _");
            }
        }
        if (words[2].empty()) wrong("a copy needs a name");
    } else if (verb == "start" || verb == "quit" || verb == "restart" || verb == "deselect" ||
               verb == "wait") {
        expectCount(words, 1, verb.c_str());
    } else if (verb == "answer") {
        expectCount(words, 2, "answer \"button\"");
    } else if (verb == "new") {
        expectCount(words, 4, "new document WIDTH HEIGHT");
        if (words[1] != "document") wrong("usage: new document WIDTH HEIGHT");
        if (number(words[2], "a width") <= 0 || number(words[3], "a height") <= 0) {
            wrong("a document needs a positive width and height");
        }
    } else if (verb == "zoom") {
        expectCount(words, 2, "zoom FACTOR");
        if (number(words[1], "a zoom factor") <= 0) wrong("the zoom must be positive");
    } else if (verb == "tool") {
        expectCount(words, 2, "tool TITLE");
    } else if (verb == "hold" || verb == "release") {
        if (words.size() < 2) wrong("usage: " + verb + " shift|alt|control ...");
        for (std::size_t i = 1; i < words.size(); ++i) modifierBit(words[i]);
    } else if (verb == "move" || verb == "down" || verb == "drag" || verb == "up") {
        expectCount(words, 3, "down|drag|up|move X Y");
        number(words[1], "an x coordinate");
        number(words[2], "a y coordinate");
    } else if (verb == "path") {
        if (words.size() < 3 || (words[1] != "open" && words[1] != "closed")) {
            wrong("usage: path open|closed POINT ...");
        }
        for (std::size_t i = 2; i < words.size(); ++i) segPoint(words[i]);
    } else if (verb == "rect" || verb == "placed") {
        expectCount(words, 5, "rect|placed X Y WIDTH HEIGHT");
        for (std::size_t i = 1; i < 5; ++i) number(words[i], "a number");
        if (number(words[3], "a width") < 0 || number(words[4], "a height") < 0) {
            wrong("a width or height cannot be negative");
        }
    } else if (verb == "group") {
        expectCount(words, 2, "group begin|end");
        if (words[1] != "begin" && words[1] != "end") wrong("usage: group begin|end");
    } else if (verb == "select") {
        if (words.size() == 2 && words[1] == "all") return;
        if (words.size() == 3 && words[1] == "art") {
            integer(words[2], "an art number");
        } else if (words.size() >= 4 && words[1] == "point") {
            integer(words[2], "an art number");
            integer(words[3], "a point index");
            for (std::size_t i = 4; i < words.size(); ++i) {
                if (words[i] != "anchor" && words[i] != "in" && words[i] != "out") {
                    wrong("expected anchor, in or out, not \"" + words[i] + "\"");
                }
            }
        } else {
            wrong("usage: select all, select art N, or select point N INDEX [anchor] [in] [out]");
        }
    } else {
        wrong("unknown command \"" + verb + "\"");
    }
}

}  // namespace runner
