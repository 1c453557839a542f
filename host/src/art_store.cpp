#include "art_store.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "art_tree.h"
#include "misuse.h"

namespace host::detail {

using hostapi::ArtHandle;
using hostapi::ArtKind;
using hostapi::DocumentHandle;

void ArtStore::reportNoArt(std::string_view op, ArtHandle art) const {
    reportMisuse(op, "art " + std::to_string(art) + " names no art");
}

void ArtStore::reportNotAPath(std::string_view op, ArtHandle path) const {
    reportMisuse(op, describeArt(*this, path) + " is not a path");
}

const Node& ArtStore::group(std::string_view op, ArtHandle group) const {
    const Node& node = art(op, group);
    if (node.kind != ArtKind::group)
        reportMisuse(op, describeArt(*this, group) + " is not a group");
    return node;
}

const DocumentState& ArtStore::document(std::string_view op, DocumentHandle document) const {
    auto it = documents_.find(document);
    if (it == documents_.end()) {
        reportMisuse(op, "document " + std::to_string(document) + " names no open document");
    }
    return it->second;
}

Node& ArtStore::change(ArtHandle art) {
    keepArt(art);
    Node* node = art < art_.size() ? art_[art].get() : nullptr;
    if (node == nullptr) reportMisuse("change", "art " + std::to_string(art) + " names no art");
    return *node;
}

// Before its callers, which take it in line: a drag makes one for every path at every event.
inline ArtStore::ArtBefore* ArtStore::newPointsEntry(ArtHandle handle, Node& path) {
    // Art made in this round, or kept whole, is taken back whole.
    if (path.keptInRound == round_) return nullptr;
    path.keptInRound = round_;
    path.keptWhole = false;
    if (artKept_ == artBefore_.size()) [[unlikely]]
        artBefore_.emplace_back();
    ArtBefore& before = artBefore_[artKept_++];
    before.handle = handle;
    before.existed = true;
    before.pointsOnly = true;
    return &before;
}

std::vector<hostapi::SegPoint>& ArtStore::changePoints(ArtHandle path) {
    Node* node = path < art_.size() ? art_[path].get() : nullptr;
    if (node == nullptr) reportMisuse("change", "art " + std::to_string(path) + " names no art");
    if (!recording_ || paused_) {
        keepArt(path);
    } else if (ArtBefore* before = newPointsEntry(path, *node)) {
        // The path goes on with a copy of its points in the entry's spent buffer (the same size
        // as a rule), and the entry keeps the path's own buffer: taking the change back is then a
        // swap, not a copy.
        before->points = node->points;
        std::swap(before->points, node->points);
    }
    return node->points;
}

void ArtStore::replacePoints(ArtHandle path, std::vector<hostapi::SegPoint>& points) {
    Node* node = path < art_.size() ? art_[path].get() : nullptr;
    if (node == nullptr) reportMisuse("change", "art " + std::to_string(path) + " names no art");
    if (!recording_ || paused_) {
        keepArt(path);
    } else if (ArtBefore* before = newPointsEntry(path, *node)) {
        // The entry takes the path's buffer and gives its spent one for the caller's next use.
        std::swap(before->points, node->points);
    }
    std::swap(node->points, points);
}

void ArtStore::removeAllPoints(ArtHandle path) {
    Node* node = path < art_.size() ? art_[path].get() : nullptr;
    if (node == nullptr) reportMisuse("change", "art " + std::to_string(path) + " names no art");
    if (recording_ && !paused_ && !node->keptWholeIn(round_)) {
        // The image is taken of the path without its points, then given them; the path keeps
        // the spent image's buffer for the points to come.
        std::vector<hostapi::SegPoint> points = std::move(node->points);
        node->points.clear();
        keepArt(path);
        std::vector<hostapi::SegPoint>& imagePoints = artBefore_[artKept_ - 1].image->points;
        std::swap(imagePoints, points);
        points.clear();
        node->points = std::move(points);
    } else {
        keepArt(path);
        node->points.clear();
    }
    node->changeSelection().clear();
}

ArtHandle ArtStore::create(Node node) {
    const ArtHandle handle = nextArt_++;
    keepArt(handle);
    node.handle = handle;
    // Kept as not existing while recording: its later changes need no image. What the user makes
    // between two tool events is not the module's and is never kept.
    node.keptInRound = recording_ && !paused_ ? round_ : 0;
    node.keptWhole = true;
    if (art_.size() <= handle) art_.resize(handle + 1);
    art_[handle] = std::make_unique<Node>(std::move(node));
    return handle;
}

void ArtStore::erase(ArtHandle art) {
    keepArt(art);
    if (art < art_.size()) art_[art].reset();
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
    if (!recording_) return;
    Node* live = art < art_.size() ? art_[art].get() : nullptr;
    // A handle that names no art is a new one (handles are never reused): it cannot be kept yet.
    if (live != nullptr && live->keptWholeIn(round_)) return;
    if (artKept_ == artBefore_.size()) artBefore_.emplace_back();
    ArtBefore& before = artBefore_[artKept_++];
    before.handle = art;
    before.existed = live != nullptr;
    before.pointsOnly = false;
    if (before.existed) {
        live->keptInRound = round_;
        live->keptWhole = true;
        if (before.image) {
            *before.image = *live;  // into the spent image's buffers
        } else {
            before.image = std::make_unique<Node>(*live);
        }
    }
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
    if (!recording_) return;
    const Node* live = art < art_.size() ? art_[art].get() : nullptr;
    // Only art the recording holds (its stamp is this round's) needs an after-image.
    if (live == nullptr || !live->keptWholeIn(round_) || artAfter_.contains(art)) return;
    artAfter_.emplace(art, *live);
}

void ArtStore::resumeRecording() {
    carryPausedChanges();
    paused_ = false;
}

void ArtStore::startRecording() {
    if (recording_) reportMisuse("startRecording", "a recording is already running");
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
    for (std::size_t i = artKept_; i-- > 0;) {
        ArtBefore& before = artBefore_[i];
        std::unique_ptr<Node>& live = art_[before.handle];
        if (before.pointsOnly) {
            // Gone only when the user removed it while paused: it stays removed. The count is
            // the kept one, as every change to it since kept the path whole and went back first.
            // The preview's buffer becomes the entry's spent one, for the next round's copy.
            if (live != nullptr && live->points.size() == before.points.size()) {
                std::swap(live->points, before.points);
            }
        } else if (before.existed) {
            // The image takes the live node's place, and the preview node becomes the spent image
            // whose buffers take the next copy: a big layer's children list is neither copied
            // back nor reallocated at every event of a drag.
            std::swap(live, before.image);
        } else {
            live.reset();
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
    forgetKept();
}

void ArtStore::stopRecording() {
    recording_ = false;
    forgetKept();
}

void ArtStore::forgetKept() {
    artKept_ = 0;
    ++round_;
    documentBefore_.clear();
    currentBefore_.reset();
    artAfter_.clear();
}

}  // namespace host::detail
