// The session language's commands: one table of them, each row the command's word, its usage
// text and the function that reads its words, once, into a typed command that the runner executes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/dialog_script.h"
#include "hostapi/types.h"

namespace runner {

using Words = std::vector<std::string>;

namespace command {

// An object number as the session wrote it: errors quote the word.
struct ArtNumber {
    int value = 0;
    std::string written;
    bool operator==(const ArtNumber&) const = default;
};

struct HostVersion {
    int major = 0;
    bool operator==(const HostVersion&) const = default;
};
struct Load {  // the module itself
    bool operator==(const Load&) const = default;
};
struct LoadCopy {  // a copy of it as NAME.aip: another plug-in of the same maker
    std::string name;
    bool operator==(const LoadCopy&) const = default;
};
struct Start {
    bool operator==(const Start&) const = default;
};
struct StartUpOnly {  // start-up, without the application-started notifier yet
    bool operator==(const StartUpOnly&) const = default;
};
struct PostStartUp {  // the application-started notifier
    bool operator==(const PostStartUp&) const = default;
};
struct Today {  // the date the modules are told today is, "YYYY-MM-DD"
    std::string date;
    bool operator==(const Today&) const = default;
};
struct Quit {
    bool operator==(const Quit&) const = default;
};
struct Restart {
    bool operator==(const Restart&) const = default;
};
struct Answer {
    std::string button;
    bool operator==(const Answer&) const = default;
};
struct NewDocument {
    double width = 0, height = 0;
    bool operator==(const NewDocument&) const = default;
};
struct Zoom {
    double factor = 0;
    bool operator==(const Zoom&) const = default;
};
struct Tool {
    std::string title;
    bool operator==(const Tool&) const = default;
};
struct Keys {
    bool hold = true;  // or release
    std::uint32_t modifiers = 0;
    bool operator==(const Keys&) const = default;
};
struct Mouse {
    enum class Action { move, down, drag, up };
    Action action = Action::move;
    hostapi::Point location;
};
bool operator==(const Mouse& a, const Mouse& b);
struct Path {
    bool closed = false;
    std::vector<hostapi::SegPoint> points;
};
bool operator==(const Path& a, const Path& b);
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};
struct Placed {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Placed&) const = default;
};
struct GroupBegin {
    bool operator==(const GroupBegin&) const = default;
};
struct GroupEnd {
    bool operator==(const GroupEnd&) const = default;
};
struct Deselect {
    bool operator==(const Deselect&) const = default;
};
struct SelectAll {
    bool operator==(const SelectAll&) const = default;
};
struct SelectArt {
    ArtNumber art;
    bool operator==(const SelectArt&) const = default;
};
struct SelectPoint {
    ArtNumber art;
    int index = 0;
    int parts = 0;  // hostapi::selectedAnchor, selectedIn, selectedOut
    bool operator==(const SelectPoint&) const = default;
};

struct Wait {  // until no module waits for work to come back to the main thread
    bool operator==(const Wait&) const = default;
};
struct WebFail {  // the next web request a module starts fails unsent, with this text
    std::string text;
    bool operator==(const WebFail&) const = default;
};
struct Sleep {  // seconds pass without the host's loop turning
    double seconds = 0;
    bool operator==(const Sleep&) const = default;
};
struct Menu {
    std::string group, item;
    bool operator==(const Menu&) const = default;
};
struct OtherMenu {      // a menu group that another plug-in made
    int hostGroup = 0;  // the host group's code of a submenu; 0: a top-level group
    std::string title;
    bool operator==(const OtherMenu&) const = default;
};
struct Menus {
    bool operator==(const Menus&) const = default;
};
struct Dialog {        // what the user does in the next modal dialog
    std::string text;  // as written after "dialog"
    host::DialogScript script;
    bool operator==(const Dialog& other) const { return text == other.text; }
};
struct Options {  // the user double-clicks a tool's icon
    std::string title;
    bool operator==(const Options&) const = default;
};
struct Companion {  // what the companion plug-in stand-in is and answers
    enum class Setting { load, unload, version, view, invalid, valid, result, fail };
    Setting setting = Setting::load;
    std::string text;            // load: the name; invalid, valid: the request; fail: the step
    std::vector<double> values;  // version, view, valid byte, result, fail send
    std::string only;            // result, fail: the one request it applies to; empty: every one
};
bool operator==(const Companion& a, const Companion& b);

}  // namespace command

using Command =
    std::variant<command::HostVersion, command::Load, command::LoadCopy, command::Start,
                 command::Quit, command::Restart, command::Answer, command::NewDocument,
                 command::Zoom, command::Tool, command::Keys, command::Mouse, command::Path,
                 command::Rect, command::Placed, command::GroupBegin, command::GroupEnd,
                 command::Deselect, command::SelectAll, command::SelectArt, command::SelectPoint,
                 command::Wait, command::Menu, command::Menus, command::Dialog, command::Options,
                 command::Companion, command::StartUpOnly, command::PostStartUp, command::Today,
                 command::WebFail, command::Sleep, command::OtherMenu>;

struct CommandRow {
    std::string_view word;   // the first word of the command
    std::string_view usage;  // said when its words do not fit
    // Reads the whole command, the first word included; throws std::invalid_argument.
    Command (*read)(const Words& words, std::string_view usage);
};

std::span<const CommandRow> commandTable();

// Reads a command's words (at least one); throws std::invalid_argument saying what is wrong.
Command readCommand(const Words& words);

}  // namespace runner
