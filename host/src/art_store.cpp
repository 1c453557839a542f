#include "art_store.h"

#include <string>

#include "misuse.h"

namespace host::detail {

using hostapi::ArtHandle;
using hostapi::ArtKind;
using hostapi::DocumentHandle;

const Node* ArtStore::find(ArtHandle art) const {
    auto it = art_.find(art);
    return it == art_.end() ? nullptr : &it->second;
}

const Node& ArtStore::art(std::string_view op, ArtHandle art) const {
    const Node* node = find(art);
    if (node == nullptr) misuse(op, "art " + std::to_string(art) + " names no art");
    return *node;
}

const Node& ArtStore::path(std::string_view op, ArtHandle path) const {
    const Node& node = art(op, path);
    if (node.kind != ArtKind::path) misuse(op, "art " + std::to_string(path) + " is not a path");
    return node;
}

const Node& ArtStore::group(std::string_view op, ArtHandle group) const {
    const Node& node = art(op, group);
    if (node.kind != ArtKind::group) misuse(op, "art " + std::to_string(group) + " is not a group");
    return node;
}

const DocumentState& ArtStore::document(std::string_view op, DocumentHandle document) const {
    auto it = documents_.find(document);
    if (it == documents_.end()) {
        misuse(op, "document " + std::to_string(document) + " names no open document");
    }
    return it->second;
}

Node& ArtStore::change(ArtHandle art) {
    keepArt(art);
    return art_.at(art);
}

ArtHandle ArtStore::create(Node node) {
    const ArtHandle handle = nextArt_++;
    keepArt(handle);
    node.handle = handle;
    art_.emplace(handle, std::move(node));
    return handle;
}

void ArtStore::erase(ArtHandle art) {
    keepArt(art);
    art_.erase(art);
}

DocumentState& ArtStore::changeDocument(DocumentHandle document) {
    keepDocument(document);
    return documents_.at(document);
}

DocumentHandle ArtStore::createDocument(DocumentState state) {
    const DocumentHandle handle = nextDocument_++;
    keepDocument(handle);
    documents_.emplace(handle, std::move(state));
    return handle;
}

void ArtStore::setCurrent(DocumentHandle document) {
    if (recording_ && !paused_ && !currentBefore_) currentBefore_ = current_;
    current_ = document;
}

void ArtStore::keepArt(ArtHandle art) {
    if (paused_) {
        keepAfterImage(art);
        return;
    }
    if (!recording_ || !artKept_.insert(art).second) return;
    auto it = art_.find(art);
    artBefore_.emplace_back(art, it == art_.end() ? std::nullopt : std::optional<Node>(it->second));
}

void ArtStore::keepDocument(DocumentHandle document) {
    // A module has no operation that changes a document itself (only its art), so what changes
    // a document while paused (the zoom) is never recorded and never taken back.
    if (!recording_ || paused_) return;
    for (const auto& [kept, before] : documentBefore_) {
        if (kept == document) return;  // a handful at most: a list is faster than a set
    }
    auto it = documents_.find(document);
    documentBefore_.emplace_back(
        document, it == documents_.end() ? std::nullopt : std::optional<DocumentState>(it->second));
}

void ArtStore::keepAfterImage(ArtHandle art) {
    if (!recording_ || !artKept_.contains(art) || artAfter_.contains(art)) return;
    artAfter_.emplace(art, art_.at(art));
}

void ArtStore::resumeRecording() {
    carryPausedChanges();
    paused_ = false;
}

void ArtStore::startRecording() {
    if (recording_) misuse("startRecording", "a recording is already running");
    recording_ = true;
    paused_ = false;
}

void ArtStore::rollBack() {
    // Without a recording nothing was kept, so there is nothing to take back: a gesture of a
    // mouse-down and a mouse-up alone asks for its (empty) preview to go as well.
    if (!recording_) return;
    carryPausedChanges();
    // Each handle holds one before-image, taken at its first change, so the order of restoring
    // does not matter for the result; going backwards keeps it the plain undo order.
    for (auto it = artBefore_.rbegin(); it != artBefore_.rend(); ++it) {
        if (it->second) {
            // Copied into the live node, not moved: the live node keeps its buffers, so a big
            // layer's children list is not reallocated at every event of a drag.
            auto live = art_.find(it->first);
            if (live != art_.end()) {
                live->second = *it->second;
            } else {
                art_.emplace(it->first, std::move(*it->second));
            }
        } else {
            art_.erase(it->first);
        }
    }
    for (auto it = documentBefore_.rbegin(); it != documentBefore_.rend(); ++it) {
        if (it->second) {
            documents_.insert_or_assign(it->first, std::move(*it->second));
        } else {
            documents_.erase(it->first);
        }
    }
    if (currentBefore_) current_ = *currentBefore_;
    artBefore_.clear();
    artKept_.clear();
    documentBefore_.clear();
    currentBefore_.reset();
}

void ArtStore::stopRecording() {
    recording_ = false;
    artBefore_.clear();
    artKept_.clear();
    documentBefore_.clear();
    currentBefore_.reset();
    artAfter_.clear();
}

}  // namespace host::detail
