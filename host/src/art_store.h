// Where the documents and their art live, and the journal that takes changes back.
//
// Art is kept flat, keyed by handle, each node naming its parent and its children, so a change
// touches only the nodes it changes and the journal copies only those: a drag over a document of
// thousands of paths costs what the drag changes, not what the document holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "hostapi/types.h"

namespace host::detail {

struct Node {
    hostapi::ArtHandle handle = 0;
    hostapi::ArtKind kind = hostapi::ArtKind::group;
    hostapi::DocumentHandle document = 0;
    hostapi::ArtHandle parent = 0;  // 0 for the art group of a layer

    std::vector<hostapi::ArtHandle> children;  // groups: bottom to top

    std::vector<hostapi::SegPoint> points;  // paths
    std::vector<std::uint8_t> selection;    // paths: SegmentSelectionBits, one per point
    bool closed = false;
    hostapi::PathStyle style;

    hostapi::Point topLeft;  // placed art
    double width = 0;
    double height = 0;
    bool placedSelected = false;
};

struct Layer {
    std::string name;
    hostapi::ArtHandle group = 0;
};

struct DocumentState {
    double width = 0;
    double height = 0;
    double zoom = 1;
    std::vector<Layer> layers;  // bottom to top
    std::size_t currentLayer = 0;
};

class ArtStore {
  public:
    // Reading; op names the caller's operation in a Misuse text.
    const Node* find(hostapi::ArtHandle art) const;
    const Node& art(std::string_view op, hostapi::ArtHandle art) const;
    const Node& path(std::string_view op, hostapi::ArtHandle path) const;
    const Node& group(std::string_view op, hostapi::ArtHandle group) const;
    const DocumentState& document(std::string_view op, hostapi::DocumentHandle document) const;
    const std::map<hostapi::DocumentHandle, DocumentState>& documents() const { return documents_; }
    hostapi::DocumentHandle current() const { return current_; }

    // Changing; each keeps a before-image while recording.
    Node& change(hostapi::ArtHandle art);  // the art must exist
    // Gives node a fresh handle and stores it; the caller links it into its parent.
    hostapi::ArtHandle create(Node node);
    void erase(hostapi::ArtHandle art);  // the node only; the caller unlinks it first
    DocumentState& changeDocument(hostapi::DocumentHandle document);  // must exist
    hostapi::DocumentHandle createDocument(DocumentState state);
    void setCurrent(hostapi::DocumentHandle document);

    // The journal.
    void startRecording();
    void rollBack();
    void stopRecording();
    bool isRecording() const { return recording_; }
    // Between two tool events: changes are not the module's, so none is recorded (see
    // Documents::pauseRecording).
    void pauseRecording() { paused_ = true; }
    void resumeRecording();

  private:
    void keepArt(hostapi::ArtHandle art);
    void keepDocument(hostapi::DocumentHandle document);
    // While paused: the first change to art the journal holds keeps its state as the recorded
    // changes left it, so that the changes made since can be told apart and kept.
    void keepAfterImage(hostapi::ArtHandle art);
    // When recording resumes, and before a rollBack while paused: carries the changes made while
    // paused into the before-images and forgets the after-images (journal_carry.cpp).
    void carryPausedChanges();

    std::unordered_map<hostapi::ArtHandle, Node> art_;
    // Ordered so that every listing of documents is deterministic.
    std::map<hostapi::DocumentHandle, DocumentState> documents_;
    hostapi::DocumentHandle current_ = 0;
    hostapi::ArtHandle nextArt_ = 1;
    hostapi::DocumentHandle nextDocument_ = 1;

    bool recording_ = false;
    bool paused_ = false;
    // Before-images in the order they were taken; nullopt when the thing did not exist yet.
    std::vector<std::pair<hostapi::ArtHandle, std::optional<Node>>> artBefore_;
    std::unordered_set<hostapi::ArtHandle> artKept_;
    std::vector<std::pair<hostapi::DocumentHandle, std::optional<DocumentState>>> documentBefore_;
    std::optional<hostapi::DocumentHandle> currentBefore_;
    // After-images of recorded art that was changed again while paused.
    std::unordered_map<hostapi::ArtHandle, Node> artAfter_;
};

}  // namespace host::detail
