// The path suite: the points of a path, its closed flag, its style and its selection.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hostapi/types.h"

namespace hostapi {

class PathSuite {
  public:
    virtual std::int16_t segmentCount(ArtHandle path) const = 0;
    // The count points from first as the host holds them, to be read at once: the view is valid
    // until the path next changes. A caller copies them where it needs them, once, rather than
    // from a copy of the host's (a joined path holds up to 32,000 points).
    virtual std::span<const SegPoint> segmentsView(ArtHandle path, std::int16_t first,
                                                   std::int16_t count) const = 0;
    // Overwrites count points from first; the path must already hold them.
    virtual void setSegments(ArtHandle path, std::int16_t first,
                             const std::vector<SegPoint>& points) = 0;
    // Grows the path with default points at its end, or shrinks it from its end.
    virtual void setSegmentCount(ArtHandle path, std::int16_t count) = 0;
    virtual void deleteSegments(ArtHandle path, std::int16_t first, std::int16_t count) = 0;
    virtual bool isClosed(ArtHandle path) const = 0;
    virtual void setClosed(ArtHandle path, bool closed) = 0;
    virtual void reversePath(ArtHandle path) = 0;
    virtual PathStyle pathStyle(ArtHandle path) const = 0;
    virtual void setPathStyle(ArtHandle path, const PathStyle& style) = 0;
    // SegmentSelectionBits of one point.
    virtual int segmentSelection(ArtHandle path, std::int16_t index) const = 0;
    // Moves every point whose anchor is selected by delta, the anchor with both control points;
    // a point of which only a control point is selected stays. One call for the whole path,
    // where asking for the selection point by point and writing the path back would take a call
    // for every point: a drag moves thousands of paths at every event.
    virtual void moveSelectedSegments(ArtHandle path, Point delta) = 0;
    virtual bool allSegmentsSelected(ArtHandle path) const = 0;

  protected:
    virtual ~PathSuite() = default;
};

}  // namespace hostapi
