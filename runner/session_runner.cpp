/*
 * Executes a parsed session by visiting each command with this runner, which owns one host at a
 * time. Commands act on the host directly or through state kept here: modules loaded and copies
 * made, the open groups new objects go into, other plug-ins' menus, the chosen date and major
 * version, and the transcripts of hosts a restart closed. A restart replaces the host with a fresh
 * one and replays that state, so the session sees one continuous run. The transcript, SVG and dump
 * are read from the current host, usually after run.
 */
#include "session_runner.h"

#include <algorithm>
#include <stdexcept>

#include "module_copy.h"

namespace runner {

// The first host is made at once, so the queries that dereference host_ work even before run.
SessionRunner::SessionRunner(RunnerOptions options) : options_(std::move(options)) {
    newHost();
}

SessionRunner::~SessionRunner() = default;

void SessionRunner::newHost() {
    // Builds the host from the options plus the major version and date the session has set so far,
    // which is how a restart keeps them.
    host_ = std::make_unique<host::HostApp>(host::HostOptions{.profileDir = options_.profileDir,
                                                              .majorVersion = majorVersion_,
                                                              .web = options_.web,
                                                              .today = today_});
    if (!options_.dialogsDir.empty()) host_->setDialogsFolder(options_.dialogsDir);
    // A fresh host has loaded nothing yet; loadedModules_ is left alone for a restart to replay.
    inHost_.clear();
    // The host keeps going without its stored preferences; the transcript says so before anything
    // this host does.
    if (const auto& unread = host_->preferences().unreadable()) {
        earlierTranscripts_.push_back("application preferences not read, none kept this run: " +
                                      *unread);
    }
}

void SessionRunner::run(const Session& session) {
    int pressedAt = 0;  // the line of the last mouse-down
    for (const auto& [line, command] : session.commands) {
        try {
            std::visit(*this, command);
        } catch (const std::exception& failure) {
            throw SessionError(session.fileName, line, failure.what());
        }
        // Checked only after the command succeeded; a mouse-down that throws is already reported
        // at its own line.
        const auto* mouse = std::get_if<command::Mouse>(&command);
        if (mouse != nullptr && mouse->action == command::Mouse::Action::down) pressedAt = line;
    }
    // A gesture left open has no result: the host would still be waiting for the mouse-up.
    if (host_->mouseButtonDown()) {
        throw SessionError(session.fileName, pressedAt,
                           "the session ends with the mouse button pressed here still down");
    }
    // The user closes the host at the end without quitting first: its modules are shut down and
    // unloaded as at a quit, and the host's checks at shut-down hold as then.
    try {
        host_->shutDown();
    } catch (const std::exception& failure) {
        // A session without commands has no line to name, so 0 stands for it.
        const int last = session.commands.empty() ? 0 : session.commands.back().line;
        throw SessionError(
            session.fileName, last,
            std::string("when the host closed at the end of the session: ") + failure.what());
    }
    // Shut-down unloads the modules, so none counts as loaded any more.
    inHost_.clear();
}

bool SessionRunner::hasDocument() const {
    return host_->documents().currentDocument() != 0;
}

std::vector<std::string> SessionRunner::transcript() const {
    // Hosts closed by restarts come first, then the current one; after one restart the list is the
    // first host's lines, "restart", then the new host's.
    std::vector<std::string> lines = earlierTranscripts_;
    const auto& current = host_->transcript();
    lines.insert(lines.end(), current.begin(), current.end());
    return lines;
}

std::string SessionRunner::svg() const {
    if (!hasDocument()) throw std::logic_error("svg: no document is open");
    return host_->documents().svg(host_->documents().currentDocument());
}

std::string SessionRunner::dump() const {
    if (!hasDocument()) throw std::logic_error("dump: no document is open");
    return host_->documents().dump(host_->documents().currentDocument());
}

// One file loaded twice would be one plug-in with two names sharing its static state.
void SessionRunner::loadModule(const std::filesystem::path& file) {
    // Paths are compared in absolute form, so the same relative spelling matches even if it is
    // given again later.
    const auto absolute = std::filesystem::absolute(file);
    if (inHost_.contains(absolute)) {
        throw std::invalid_argument("the module " + file.filename().string() +
                                    " is loaded already");
    }
    // With a linked plug-in every load calls that one entry point, and the file serves only as the
    // key for the duplicate check.
    if (options_.linkedModule != nullptr) {
        host_->loadLinkedModule(options_.linkedModule, "TrevalePlugin");
    } else {
        host_->loadModule(absolute);
    }
    inHost_.insert(absolute);
    // Keeps first-load order without repeats, so a module loaded, quit and loaded again is
    // reloaded just once by a restart.
    if (std::find(loadedModules_.begin(), loadedModules_.end(), absolute) == loadedModules_.end())
        loadedModules_.push_back(absolute);
}

// A copy is made once and never written again: the host may have it mapped.
std::filesystem::path SessionRunner::copyOfModule(const std::string& name) {
    // One copy per name in scratchDir, made on first use; later loads of that name, also after a
    // restart, reuse it.
    const auto copy = options_.scratchDir / (name + ".aip");
    if (!copiesMade_.contains(name)) {
        copyModuleFiles(options_.module, copy);
        copiesMade_.insert(name);
    }
    return copy;
}

hostapi::DocumentHandle SessionRunner::document() const {
    const auto current = host_->documents().currentDocument();
    if (current == 0) throw std::invalid_argument("no document is open");
    return current;
}

// Numbers count from 1 in paint order: with three objects, 3 selects art[2], while 0 and 4 fail,
// and the error quotes the number as it was written.
hostapi::ArtHandle SessionRunner::art(const command::ArtNumber& number) const {
    const auto current = document();
    // Every object of the document counts, whether the session or a tool made it.
    const auto art = host_->documents().artInPaintOrder(current);
    if (number.value < 1 || number.value > static_cast<int>(art.size())) {
        throw std::invalid_argument("the document has no object number " + number.written);
    }
    return art[static_cast<std::size_t>(number.value - 1)];
}

hostapi::ArtHandle SessionRunner::container() const {
    // New objects go into the innermost open group, else into the current layer's group;
    // document() throws when no document is open.
    if (!groups_.empty()) return groups_.back();
    return host_->documents().currentLayerGroup(document());
}

void SessionRunner::operator()(const command::HostVersion& command) {
    majorVersion_ = command.major;
    // Kept in majorVersion_ as well, so a host made by a restart starts at this version.
    host_->setMajorVersion(majorVersion_);
}

void SessionRunner::operator()(const command::Load&) {
    loadModule(options_.module);
}

// A copy under another file name behaves as another plug-in of the same maker.
void SessionRunner::operator()(const command::LoadCopy& command) {
    loadModule(copyOfModule(command.name));
}

void SessionRunner::operator()(const command::Start&) {
    host_->startUp();
}

void SessionRunner::operator()(const command::StartUpOnly&) {
    host_->startUpModules();
}

void SessionRunner::operator()(const command::PostStartUp&) {
    // A zero result from postStartUp means no module took part, which the session treats as an
    // error.
    if (host_->postStartUp() == 0) {
        throw std::invalid_argument("no module has started up and waits for post-start-up");
    }
}

void SessionRunner::operator()(const command::Today& command) {
    today_ = command.date;
    host_->setToday(today_);
}

void SessionRunner::operator()(const command::Quit&) {
    host_->shutDown();
    inHost_.clear();
}

void SessionRunner::operator()(const command::Restart&) {
    // The old host's transcript is saved before newHost replaces it; groups_ is cleared because
    // its handles belong to the old host.
    host_->shutDown();
    const auto lines = host_->transcript();
    earlierTranscripts_.insert(earlierTranscripts_.end(), lines.begin(), lines.end());
    earlierTranscripts_.push_back("restart");
    groups_.clear();
    // The next web request a module starts may be one of the new host's.
    const std::string pendingWebFailure = host_->web().pendingFailure();
    newHost();
    if (!pendingWebFailure.empty()) host_->web().failNextRequest(pendingWebFailure);
    // Other plug-ins' menus go in before the modules load and start up, as they would on a real
    // start.
    for (const auto& menu : otherMenus_) host_->addOtherPluginMenu(menu.hostGroup, menu.title);
    for (const auto& module : loadedModules_) loadModule(module);
    host_->startUp();
}

void SessionRunner::operator()(const command::Answer& command) {
    host_->ui().prepareAnswer(command.button);
}

void SessionRunner::operator()(const command::NewDocument& command) {
    host_->newDocument(command.width, command.height);
    // Open groups belong to the previous document, so their handles are dropped.
    groups_.clear();
}

void SessionRunner::operator()(const command::Zoom& command) {
    host_->documents().setZoom(document(), command.factor);
}

void SessionRunner::operator()(const command::Tool& command) {
    host_->selectTool(command.title);
}

void SessionRunner::operator()(const command::Keys& command) {
    if (command.hold) {
        host_->holdKeys(command.modifiers);
    } else {
        host_->releaseKeys(command.modifiers);
    }
}

void SessionRunner::operator()(const command::Mouse& command) {
    using Action = command::Mouse::Action;
    switch (command.action) {
        case Action::move:
            // Each case returns the void result of the host call, ending the switch.
            return host_->trackCursor(command.location);
        case Action::down:
            return host_->mouseDown(command.location);
        case Action::drag:
            return host_->mouseDrag(command.location);
        case Action::up:
            return host_->mouseUp(command.location);
    }
}

void SessionRunner::operator()(const command::Path& command) {
    auto& documents = host_->documents();
    documents.addPath(container(), command.points, command.closed, documents.defaultStyle());
}

void SessionRunner::operator()(const command::Rect& command) {
    // Corners go (x,y), (x+w,y), (x+w,y+h), (x,y+h), each with its control points on the anchor;
    // rect 0 0 10 5 gives (0,0), (10,0), (10,5), (0,5).
    const double x = command.x, y = command.y, w = command.width, h = command.height;
    std::vector<hostapi::SegPoint> points;
    for (const auto& corner : {hostapi::Point{x, y}, hostapi::Point{x + w, y},
                               hostapi::Point{x + w, y + h}, hostapi::Point{x, y + h}}) {
        points.push_back({corner, corner, corner, true});
    }
    auto& documents = host_->documents();
    documents.addPath(container(), points, true, documents.defaultStyle());
}

void SessionRunner::operator()(const command::Placed& command) {
    host_->documents().addPlaced(container(), {command.x, command.y}, command.width,
                                 command.height);
}

void SessionRunner::operator()(const command::GroupBegin&) {
    groups_.push_back(host_->documents().addGroup(container()));
}

void SessionRunner::operator()(const command::GroupEnd&) {
    if (groups_.empty()) throw std::invalid_argument("no group is open");
    groups_.pop_back();
}

void SessionRunner::operator()(const command::Deselect&) {
    host_->documents().deselectAll(document());
}

void SessionRunner::operator()(const command::SelectAll&) {
    auto& documents = host_->documents();
    for (const auto art : documents.artInPaintOrder(document())) documents.selectArt(art, true);
}

void SessionRunner::operator()(const command::SelectArt& command) {
    host_->documents().selectArt(art(command.art), true);
}

void SessionRunner::operator()(const command::SelectPoint& command) {
    const auto path = art(command.art);
    // The index must fit the 16-bit type the host takes; the given parts are ORed into the point's
    // current selection, so they add to it rather than replace it.
    if (command.index < 0 || command.index > INT16_MAX) {
        throw std::invalid_argument("no such point index");
    }
    const auto index = static_cast<std::int16_t>(command.index);
    auto& documents = host_->documents();
    documents.setSegmentSelection(path, index,
                                  documents.segmentSelection(path, index) | command.parts);
}

}  // namespace runner
