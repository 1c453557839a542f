// A path art's points, shape and style.
//
// An open path of n points has n - 1 beziers, bezier i running from point i to point i + 1; a
// closed path has one more, from its last point back to its first. A path of 0 or 1 points has
// no bezier. Like Art, an ArtPath names the host's art by its handle and owns nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hdi/core/artboard_point.h"
#include "hdi/core/artboard_seg_point.h"
#include "hdi/core/bezier.h"
#include "hdi/core/host_handles.h"
#include "hdi/core/path_style.h"

namespace hdi::core {

// Kit codes of a point's selection state (ArtPath::segmentSelection).
enum class SegmentSelectionCode : int {
    none = 0,
    in = 2,        // the in control point alone
    out = 4,       // the out control point alone
    inAndOut = 6,  // both control points, not the anchor
    anchor = 7,    // the anchor (the point as a whole)
};

class ArtPath {
  public:
    explicit ArtPath(ArtHandle handle) : handle_(handle) {}

    ArtHandle hostHandle() const { return handle_; }

    // The anchors of the first and the last point; both are left as they were for a path
    // without points.
    void endPoints(ArtboardPoint& first, ArtboardPoint& last) const;
    std::int16_t segmentCount() const;
    std::int16_t bezierCount() const;
    // A new bezier owned by the caller. An index above the last bezier gives the last one. Null
    // when the path has no bezier (0 or 1 points) or the index is negative: there is nothing to
    // give, and inventing a bezier would hand the caller a direction the path does not have.
    std::unique_ptr<Bezier> bezierAt(std::int16_t index) const;

    // Copies of count points from first.
    std::vector<ArtboardSegPoint> segments(std::int16_t first, std::int16_t count) const;
    void deleteSegments(std::int16_t first, std::int16_t count);
    // Grows the path with points at (0, 0) at its end, or shrinks it from its end.
    void setSegmentCount(std::int16_t count);
    // Overwrites points from first; the path must already hold them.
    void setSegments(std::int16_t first, const std::vector<ArtboardSegPoint>& points);
    // The points in reverse order, each with its in and out swapped.
    void reverse();

    void setClosed(bool closed);
    bool isClosed() const;
    void setStyle(const PathStyle& style);
    PathStyle style() const;

    // Sum of the beziers' lengths (the closing one included for a closed path), each measured on
    // a polyline within flatness of the curve.
    double length(double flatness) const;

    // Every point's anchor is selected.
    bool allSegmentsSelected() const;
    // A SegmentSelectionCode for the point at index.
    SegmentSelectionCode segmentSelection(std::int16_t index) const;
    // Moves every point whose anchor is selected (code SegmentSelectionCode::anchor) by delta,
    // the anchor with both control points; a point of which only a control point is selected
    // stays. One host call for the whole path.
    void moveSelectedSegments(const ArtboardPoint& delta);

  private:
    ArtHandle handle_ = 0;
};

}  // namespace hdi::core
