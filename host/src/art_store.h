// Where the documents and their art live, and the journal that takes changes back.
//
// Art is kept flat, keyed by handle, each node naming its parent and its children, so a change
// touches only the nodes it changes and the journal copies only those: a drag over a document of
// thousands of paths costs what the drag changes, not what the document holds. A change to the
// places of a path's points alone (a move) keeps only those points, not the whole node: the mover
// changes nothing else, thousands of paths at every drag event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "hostapi/types.h"

namespace host::detail {

// What a drag reads and changes of thousands of paths at every event comes first, in one cache
// line of its own: the kind, the points, their selection and its summary, the journal's stamp.
struct alignas(64) Node {
  public:
    hostapi::ArtKind kind = hostapi::ArtKind::group;
    // Whether the before-image the journal kept this round (see keptInRound) is of the whole node
    // or of the path's points only (ArtStore::changePoints); not part of the drawing.
    bool keptWhole = false;

  private:
    // The bits set in every point's selection state and in any point's (all bits for a path
    // without points), and whether they are out of date: listing the selection of a large
    // drawing reads these rather than every path's list.
    mutable bool selectionChanged_ = true;
    mutable std::uint8_t bitsOfAll_ = 0;
    mutable std::uint8_t bitsOfAny_ = 0;

  public:
    std::vector<hostapi::SegPoint> points;  // paths

  private:
    std::vector<std::uint8_t> selection_;  // paths: SegmentSelectionBits, one per point

  public:
    // The journal's round in which a before-image of this node was kept; not part of the
    // drawing. A stamp on the node instead of a set of handles: a drag changes thousands of nodes
    // at every event, and a set would allocate and free one entry for each.
    std::uint64_t keptInRound = 0;

    hostapi::ArtHandle handle = 0;
    hostapi::DocumentHandle document = 0;
    hostapi::ArtHandle parent = 0;  // 0 for the art group of a layer

    std::vector<hostapi::ArtHandle> children;  // groups: bottom to top

    bool closed = false;  // paths
    hostapi::PathStyle style;

    hostapi::Point topLeft;  // placed art
    double width = 0;
    double height = 0;
    bool placedSelected = false;

    // This round's before-image is of the whole node (made this round counts as kept whole).
    bool keptWholeIn(std::uint64_t round) const { return keptInRound == round && keptWhole; }

    const std::vector<std::uint8_t>& selection() const { return selection_; }
    // The only way to change the selection, so that the summary follows it: the list returned
    // is to be changed at once, before the summary is read again.
    std::vector<std::uint8_t>& changeSelection() {
        selectionChanged_ = true;
        return selection_;
    }
    std::uint8_t selectionBitsOfAll() const {
        if (selectionChanged_) summarizeSelection();
        return bitsOfAll_;
    }
    std::uint8_t selectionBitsOfAny() const {
        if (selectionChanged_) summarizeSelection();
        return bitsOfAny_;
    }

  private:
    void summarizeSelection() const {
        bitsOfAll_ = hostapi::selectedAnchor | hostapi::selectedIn | hostapi::selectedOut;
        bitsOfAny_ = 0;
        for (std::uint8_t bits : selection_) {
            bitsOfAll_ &= bits;
            bitsOfAny_ |= bits;
        }
        selectionChanged_ = false;
    }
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
    // Reading; op names the caller's operation in a Misuse text. Inline: every host call on art
    // starts here, thousands of times at each drag event.
    const Node* find(hostapi::ArtHandle art) const {
        return art < art_.size() ? art_[art].get() : nullptr;
    }
    const Node& art(std::string_view op, hostapi::ArtHandle art) const {
        const Node* node = find(art);
        if (node == nullptr) reportNoArt(op, art);
        return *node;
    }
    const Node& path(std::string_view op, hostapi::ArtHandle path) const {
        const Node& node = art(op, path);
        if (node.kind != hostapi::ArtKind::path) reportNotAPath(op, path);
        return node;
    }
    const Node& group(std::string_view op, hostapi::ArtHandle group) const;
    const DocumentState& document(std::string_view op, hostapi::DocumentHandle document) const;
    const std::map<hostapi::DocumentHandle, DocumentState>& documents() const { return documents_; }
    hostapi::DocumentHandle current() const { return current_; }

    // Changing; each keeps a before-image while recording.
    Node& change(hostapi::ArtHandle art);  // the art must exist
    // The points of a path whose places change and nothing else, not even their count: the
    // journal keeps the points alone. The path must exist.
    std::vector<hostapi::SegPoint>& changePoints(hostapi::ArtHandle path);
    // Gives a path the points in `points`, as many as it holds (only their places change), by
    // taking over their buffer; `points` is left holding a buffer to reuse. The journal keeps the
    // path's own buffer as its before-image: no point is copied either way. The path must exist.
    void replacePoints(hostapi::ArtHandle path, std::vector<hostapi::SegPoint>& points);
    // Removes every point of a path (a join writes the path anew): a before-image taken now takes
    // the points over rather than copying them. The path must exist.
    void removeAllPoints(hostapi::ArtHandle path);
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
    [[noreturn]] void reportNoArt(std::string_view op, hostapi::ArtHandle art) const;
    [[noreturn]] void reportNotAPath(std::string_view op, hostapi::ArtHandle path) const;
    void keepArt(hostapi::ArtHandle art);
    struct ArtBefore;
    // The entry for a before-image of a path's points alone, its buffer a spent one; null when
    // the path is already kept this round. Only while recording and not paused.
    ArtBefore* newPointsEntry(hostapi::ArtHandle handle, Node& path);
    void keepDocument(hostapi::DocumentHandle document);
    void forgetKept();
    // While paused: the first change to art the journal holds keeps its state as the recorded
    // changes left it, so that the changes made since can be told apart and kept.
    void keepAfterImage(hostapi::ArtHandle art);
    // When recording resumes, and before a rollBack while paused: carries the changes made while
    // paused into the before-images and forgets the after-images (journal_carry.cpp).
    void carryPausedChanges();

    // Indexed by handle (handles are counted up from 1 and never reused): finding art is the
    // host's most frequent work, a few times for every path a drag event touches. Null where a
    // handle names no art (0, erased art, an undone creation).
    std::vector<std::unique_ptr<Node>> art_;
    // Ordered so that every listing of documents is deterministic.
    std::map<hostapi::DocumentHandle, DocumentState> documents_;
    hostapi::DocumentHandle current_ = 0;
    hostapi::ArtHandle nextArt_ = 1;
    hostapi::DocumentHandle nextDocument_ = 1;

    bool recording_ = false;
    bool paused_ = false;
    // Art before-images in the order they were taken: the first artKept_ entries. The entries
    // after them are spent ones kept for their buffers: a drag keeps the same nodes at every
    // event, and copying into a spent image of the same size allocates nothing.
    //
    // An entry keeps either the whole node or only a path's points (pointsOnly, in points). A
    // path's points are kept at most once a round and before any whole image of it: undone in
    // reverse order, a later whole image (same point count, as only the places changed in
    // between) restores the node and the points entry then the places.
    struct ArtBefore {
        hostapi::ArtHandle handle = 0;
        bool existed = false;  // false: the art did not exist yet, the image is unused
        bool pointsOnly = false;
        std::vector<hostapi::SegPoint> points;  // pointsOnly; else a spent buffer
        std::unique_ptr<Node> image;
    };
    std::vector<ArtBefore> artBefore_;
    std::size_t artKept_ = 0;
    // Increased whenever the kept images are forgotten, so every node's stamp goes stale at once.
    std::uint64_t round_ = 1;
    std::vector<std::pair<hostapi::DocumentHandle, std::optional<DocumentState>>> documentBefore_;
    std::optional<hostapi::DocumentHandle> currentBefore_;
    // After-images of recorded art that was changed again while paused.
    std::unordered_map<hostapi::ArtHandle, Node> artAfter_;
};

}  // namespace host::detail
