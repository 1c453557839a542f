#include "session_runner.h"

#include <chrono>
#include <stdexcept>

#include "commands.h"
#include "host/failure.h"

namespace runner {

SessionRunner::SessionRunner(RunnerOptions options) : options_(std::move(options)) {
    newHost();
}

SessionRunner::~SessionRunner() = default;

void SessionRunner::newHost() {
    host_ = std::make_unique<host::HostApp>(host::HostOptions{
        .profileDir = options_.profileDir, .majorVersion = majorVersion_, .web = options_.web});
}

void SessionRunner::run(const Session& session) {
    checkSession(session);
    int pressedAt = 0;  // the line of the last mouse-down
    for (const auto& command : session.commands) {
        try {
            execute(command.words);
        } catch (const std::exception& failure) {
            throw SessionError(session.fileName, command.line, failure.what());
        }
        if (command.words.front() == "down") pressedAt = command.line;
    }
    // A gesture left open has no result: the host would still be waiting for the mouse-up.
    if (host_->mouseButtonDown()) {
        throw SessionError(session.fileName, pressedAt,
                           "the session ends with the mouse button pressed here still down");
    }
}

bool SessionRunner::hasDocument() const {
    return host_->documents().currentDocument() != 0;
}

std::vector<std::string> SessionRunner::transcript() const {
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

void SessionRunner::loadModule(const std::filesystem::path& file) {
    host_->loadModule(file);
    loadedModules_.push_back(file);
}

hostapi::ArtHandle SessionRunner::artNumber(const std::string& word) const {
    const int number = integer(word, "an art number");
    const auto document = host_->documents().currentDocument();
    if (document == 0) throw std::invalid_argument("no document is open");
    // Every object of the document counts, whether the session or a tool made it.
    const auto art = host_->documents().artInPaintOrder(document);
    if (number < 1 || number > static_cast<int>(art.size())) {
        throw std::invalid_argument("the document has no object number " + word);
    }
    return art[static_cast<std::size_t>(number - 1)];
}

hostapi::ArtHandle SessionRunner::container() const {
    if (!groups_.empty()) return groups_.back();
    const auto document = host_->documents().currentDocument();
    if (document == 0) throw std::invalid_argument("no document is open");
    return host_->documents().currentLayerGroup(document);
}

void SessionRunner::execute(const std::vector<std::string>& words) {
    const std::string& verb = words.front();
    auto& documents = host_->documents();
    auto location = [&] { return hostapi::Point{number(words[1], "x"), number(words[2], "y")}; };

    if (verb == "host") {
        majorVersion_ = integer(words[2], "a major version");
        host_->setMajorVersion(majorVersion_);
    } else if (verb == "load") {
        if (words.size() == 1) {
            loadModule(options_.module);
            return;
        }
        // A copy under another file name behaves as another plug-in of the same maker.
        const auto copy = options_.scratchDir / (words[2] + ".aip");
        std::filesystem::create_directories(options_.scratchDir);
        std::filesystem::copy_file(options_.module, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        auto list = options_.module;
        list.replace_extension(".pipl");
        auto copyList = copy;
        copyList.replace_extension(".pipl");
        std::filesystem::copy_file(list, copyList,
                                   std::filesystem::copy_options::overwrite_existing);
        loadModule(copy);
    } else if (verb == "start") {
        host_->startUp();
    } else if (verb == "quit") {
        host_->shutDown();
    } else if (verb == "restart") {
        host_->shutDown();
        const auto lines = host_->transcript();
        earlierTranscripts_.insert(earlierTranscripts_.end(), lines.begin(), lines.end());
        earlierTranscripts_.push_back("restart");
        groups_.clear();
        const auto modules = loadedModules_;
        loadedModules_.clear();
        newHost();
        for (const auto& module : modules) loadModule(module);
        host_->startUp();
    } else if (verb == "wait") {
        // Longer than any web request of the kit may take, so a request always ends in time.
        constexpr std::chrono::seconds limit{40};
        if (!host_->waitForPendingWork(limit)) {
            throw std::runtime_error("work of a module was still pending after " +
                                     std::to_string(limit.count()) + " seconds");
        }
    } else if (verb == "answer") {
        host_->ui().prepareAnswer(words[1]);
    } else if (verb == "new") {
        host_->newDocument(number(words[2], "a width"), number(words[3], "a height"));
        groups_.clear();
    } else if (verb == "zoom") {
        const auto document = documents.currentDocument();
        if (document == 0) throw std::invalid_argument("no document is open");
        documents.setZoom(document, number(words[1], "a zoom factor"));
    } else if (verb == "tool") {
        host_->selectTool(words[1]);
    } else if (verb == "hold" || verb == "release") {
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (verb == "hold") {
                host_->holdKeys(modifierBit(words[i]));
            } else {
                host_->releaseKeys(modifierBit(words[i]));
            }
        }
    } else if (verb == "move") {
        host_->trackCursor(location());
    } else if (verb == "down") {
        host_->mouseDown(location());
    } else if (verb == "drag") {
        host_->mouseDrag(location());
    } else if (verb == "up") {
        host_->mouseUp(location());
    } else if (verb == "path") {
        std::vector<hostapi::SegPoint> points;
        for (std::size_t i = 2; i < words.size(); ++i) points.push_back(segPoint(words[i]));
        documents.addPath(container(), points, words[1] == "closed", documents.defaultStyle());
    } else if (verb == "rect") {
        const double x = number(words[1], "x"), y = number(words[2], "y");
        const double w = number(words[3], "a width"), h = number(words[4], "a height");
        std::vector<hostapi::SegPoint> points;
        for (const auto& corner : {hostapi::Point{x, y}, hostapi::Point{x + w, y},
                                   hostapi::Point{x + w, y + h}, hostapi::Point{x, y + h}}) {
            points.push_back({corner, corner, corner, true});
        }
        documents.addPath(container(), points, true, documents.defaultStyle());
    } else if (verb == "placed") {
        documents.addPlaced(container(), {number(words[1], "x"), number(words[2], "y")},
                            number(words[3], "a width"), number(words[4], "a height"));
    } else if (verb == "group") {
        if (words[1] == "begin") {
            groups_.push_back(documents.addGroup(container()));
        } else {
            if (groups_.empty()) throw std::invalid_argument("no group is open");
            groups_.pop_back();
        }
    } else if (verb == "deselect") {
        const auto document = documents.currentDocument();
        if (document == 0) throw std::invalid_argument("no document is open");
        documents.deselectAll(document);
    } else if (verb == "select") {
        if (words[1] == "all") {
            const auto document = documents.currentDocument();
            if (document == 0) throw std::invalid_argument("no document is open");
            for (const auto art : documents.artInPaintOrder(document))
                documents.selectArt(art, true);
            return;
        }
        const auto art = artNumber(words[2]);
        if (words[1] == "art") {
            documents.selectArt(art, true);
            return;
        }
        const int index = integer(words[3], "a point index");
        int bits = 0;
        for (std::size_t i = 4; i < words.size(); ++i) {
            if (words[i] == "anchor") bits |= hostapi::selectedAnchor;
            if (words[i] == "in") bits |= hostapi::selectedIn;
            if (words[i] == "out") bits |= hostapi::selectedOut;
        }
        if (words.size() == 4) bits = hostapi::selectedAnchor;
        if (index < 0 || index > INT16_MAX) throw std::invalid_argument("no such point index");
        documents.setSegmentSelection(
            art, static_cast<std::int16_t>(index),
            documents.segmentSelection(art, static_cast<std::int16_t>(index)) | bits);
    }
}

}  // namespace runner
