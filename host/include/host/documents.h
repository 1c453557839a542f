// The stand-in host's documents and the art inside them.
//
// A document holds layers, bottom to top; each layer holds one art group. Art is groups, paths and
// placed art (neither a group nor a path). Within a group, later children are painted above
// earlier ones. Coordinates are artboard coordinates: x to the right, y downward, one unit is one
// point.
//
// Art handles come from one counter for all documents, are never reused, and survive undo: a
// rolled-back creation makes its handle name no art, a rolled-back disposal brings the same handle
// back.
//
// The documents implement the host's document, art and path suites. Every call that breaks a rule
// (a handle that names nothing, a path call on other art, an index or count out of range) reports
// a misuse whose text starts with the operation's name and then states the rule:
// "PathSuite::setSegments: art 17 names no art"; art that exists is named as a session counts it,
// "PathSuite::isClosed: object 3 is not a path".
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "hostapi/art_suite.h"
#include "hostapi/document_suite.h"
#include "hostapi/path_suite.h"
#include "hostapi/types.h"

namespace host {

namespace detail {
class ArtStore;
}

class Documents final : public hostapi::DocumentSuite,
                        public hostapi::ArtSuite,
                        public hostapi::PathSuite {
  public:
    Documents();
    ~Documents() override;
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;

    // --- hostapi::DocumentSuite
    // --------------------------------------------------------------------
    hostapi::DocumentHandle currentDocument() const override;  // 0 when none is open
    int documentCount() const override;
    double viewZoom(hostapi::DocumentHandle document) const override;
    hostapi::ArtHandle currentLayerGroup(hostapi::DocumentHandle document) const override;
    void deselectAll(hostapi::DocumentHandle document) override;
    bool hasSelectedArt(hostapi::DocumentHandle document) const override;
    // Selected art in paint order from the bottom layer up. Wholly selected art is listed and not
    // descended into (a group is wholly selected when it has members and each is wholly selected);
    // a partly selected path is listed; a group that is not wholly selected is descended into.
    std::vector<hostapi::ArtHandle> selectedArt(hostapi::DocumentHandle document) const override;
    // The topmost path hit at location. tolerancePixels / zoom is the tolerance in artboard units.
    // An anchor hits when strictly nearer than the tolerance (the nearest; the lower index on a
    // tie); only when no anchor of that path does, its nearest point on a segment within the
    // tolerance hits (segmentIndex is the segment's first point; t is the bezier parameter).
    hostapi::HitResult hitTest(hostapi::DocumentHandle document, hostapi::Point location,
                               int request, double tolerancePixels) const override;

    // --- hostapi::ArtSuite
    // ------------------------------------------------------------------------- An empty group or
    // path, or placed art of zero size, placed relative to reference.
    hostapi::ArtHandle newArt(hostapi::ArtKind kind, hostapi::PaintOrder order,
                              hostapi::ArtHandle reference) override;
    // An open path of points, on top of the document's current layer, with defaultStyle().
    hostapi::ArtHandle newPath(hostapi::DocumentHandle document,
                               const std::vector<hostapi::SegPoint>& points) override;
    void disposeArt(hostapi::ArtHandle art) override;  // with everything inside it
    bool artExists(hostapi::ArtHandle art) const override;
    hostapi::ArtKind artKind(hostapi::ArtHandle art) const override;
    void selectArt(hostapi::ArtHandle art, bool selected) override;
    bool isArtSelected(hostapi::ArtHandle art) const override;  // in part or whole
    void translateArt(hostapi::ArtHandle art, double dx, double dy) override;
    void reorderArt(hostapi::ArtHandle art, hostapi::PaintOrder order,
                    hostapi::ArtHandle reference) override;

    // --- hostapi::PathSuite
    // ------------------------------------------------------------------------
    std::int16_t segmentCount(hostapi::ArtHandle path) const override;
    std::span<const hostapi::SegPoint> segmentsView(hostapi::ArtHandle path, std::int16_t first,
                                                    std::int16_t count) const override;
    // Copies of the same, for the host's own use and its tests.
    std::vector<hostapi::SegPoint> segments(hostapi::ArtHandle path, std::int16_t first,
                                            std::int16_t count) const;
    void setSegments(hostapi::ArtHandle path, std::int16_t first,
                     const std::vector<hostapi::SegPoint>& points) override;
    // Grows with points at (0, 0), not corners, not selected; or shrinks from the end.
    void setSegmentCount(hostapi::ArtHandle path, std::int16_t count) override;
    void deleteSegments(hostapi::ArtHandle path, std::int16_t first, std::int16_t count) override;
    // delta must be finite, and so must every moved coordinate (a misuse changes nothing).
    // Nothing changes (and nothing is kept for undo) when no anchor is selected.
    void moveSelectedSegments(hostapi::ArtHandle path, hostapi::Point delta) override;
    bool isClosed(hostapi::ArtHandle path) const override;
    void setClosed(hostapi::ArtHandle path, bool closed) override;
    // Reverses the order of the points and swaps each point's in and out (and their selection).
    void reversePath(hostapi::ArtHandle path) override;
    hostapi::PathStyle pathStyle(hostapi::ArtHandle path) const override;
    void setPathStyle(hostapi::ArtHandle path, const hostapi::PathStyle& style) override;
    // The SegmentSelectionBits of one point.
    int segmentSelection(hostapi::ArtHandle path, std::int16_t index) const override;
    // Every point's anchor is selected; false for a path without points.
    bool allSegmentsSelected(hostapi::ArtHandle path) const override;

    // --- The host's own ------------------------------------------------------------------------

    // A new document that becomes current, with one layer "Layer 1" (an empty group), zoom 1.
    hostapi::DocumentHandle newDocument(double width, double height);
    // From minZoom to maxZoom, as on a real host.
    void setZoom(hostapi::DocumentHandle document, double zoom);
    static constexpr double minZoom = 1.0 / 32;
    static constexpr double maxZoom = 640;
    // A new top layer that becomes current; returns its art group.
    hostapi::ArtHandle addLayer(hostapi::DocumentHandle document, const std::string& name);

    // Fixtures: each returns new art placed on top inside parent, a group.
    hostapi::ArtHandle addPath(hostapi::ArtHandle parent,
                               const std::vector<hostapi::SegPoint>& points, bool closed,
                               const hostapi::PathStyle& style);
    hostapi::ArtHandle addGroup(hostapi::ArtHandle parent);
    hostapi::ArtHandle addPlaced(hostapi::ArtHandle parent, hostapi::Point topLeft, double width,
                                 double height);
    void setSegmentSelection(hostapi::ArtHandle path, std::int16_t index, int bits);

    // Every art of the document except the layers' groups, in paint order from the bottom layer
    // up; a group comes before its members.
    std::vector<hostapi::ArtHandle> artInPaintOrder(hostapi::DocumentHandle document) const;

    // Fill white, stroke black 1 point wide, butt cap, miter join, miter limit 4, no dashes.
    hostapi::PathStyle defaultStyle() const;

    // The undo journal for the preview of one tool event. From startRecording on, the first
    // change to a document or an art after startRecording or the last rollBack keeps its
    // before-image. rollBack restores them all, and recording goes on; stopRecording forgets them
    // and keeps the changes. startRecording while recording is misuse; rollBack and stopRecording
    // while not recording do nothing.
    //
    // The host records only while a module handles a tool event: between two events it pauses.
    // Changes made while paused are kept by no before-image, and rollBack keeps them: on art the
    // journal holds, the group members added or removed and the selection (all that a user changes
    // between two events) survive it; the zoom is never taken back. resumeRecording records again.
    void startRecording();
    void rollBack();
    void stopRecording();
    bool isRecording() const;  // also while paused
    void pauseRecording();
    void resumeRecording();

    // Outputs.
    // The drawing as SVG in artboard coordinates, width and height the document's size.
    std::string svg(hostapi::DocumentHandle document) const;
    // An exact, deterministic text dump: layers, the art tree with handles and kinds, every point
    // with %.17g, closed flags, styles and selection.
    std::string dump(hostapi::DocumentHandle document) const;

  private:
    std::unique_ptr<detail::ArtStore> store_;
    // The moved points of a path are built here, then the path takes this buffer over and leaves
    // one to reuse: a drag moves the same paths at every event and allocates nothing.
    std::vector<hostapi::SegPoint> movedPoints_;
};

}  // namespace host
