/*
 * Reads and edits a path's segment points through the host's path suite, converting points and
 * styles between host and kit forms with the mapping helpers. Each bezier runs from one segment
 * point to the next. A closed path gains one more bezier, from its last point back to its first,
 * and bezierCount, bezierAt and length all count it. Writing segments past the end grows the path
 * first. The host's selection bits are reduced to one code, and the anchor bit takes precedence.
 */
#include "hdi/core/art_path.h"

#include "host_access.h"
#include "path_style_mapping.h"
#include "point_mapping.h"

namespace hdi::core {
namespace {

using internal::fromHost;
using internal::toHost;

// Asks the host for a view of one point at index and copies its only element.
hostapi::SegPoint hostSegment(const hostapi::PathSuite& suite, ArtHandle path, std::int16_t index) {
    return suite.segmentsView(path, index, 1).front();
}

// The bezier from point `from` to point `to`: from's anchor and out, to's in and anchor.
Bezier bezierBetween(const hostapi::SegPoint& from, const hostapi::SegPoint& to) {
    return Bezier(fromHost(from.anchor), fromHost(from.out), fromHost(to.in), fromHost(to.anchor));
}

}  // namespace

// An empty path leaves both outputs as the caller passed them; a one-point path sets both to that
// point.
void ArtPath::endPoints(ArtboardPoint& first, ArtboardPoint& last) const {
    const hostapi::PathSuite& suite = internal::paths("ArtPath::endPoints");
    const std::int16_t count = suite.segmentCount(handle_);
    if (count == 0) {
        return;
    }
    first = fromHost(hostSegment(suite, handle_, 0).anchor);
    last = fromHost(hostSegment(suite, handle_, static_cast<std::int16_t>(count - 1)).anchor);
}

std::int16_t ArtPath::segmentCount() const {
    return internal::paths("ArtPath::segmentCount").segmentCount(handle_);
}

// Fewer than two points make no bezier; four points give 3 beziers when open and 4 when closed.
std::int16_t ArtPath::bezierCount() const {
    const hostapi::PathSuite& suite = internal::paths("ArtPath::bezierCount");
    const std::int16_t count = suite.segmentCount(handle_);
    if (count < 2) {
        return 0;
    }
    return suite.isClosed(handle_) ? count : static_cast<std::int16_t>(count - 1);
}

// An index past the end is clamped to the last bezier, so index 9 on an open four-point path gives
// bezier 2; a negative index or a path without beziers gives null.
std::unique_ptr<Bezier> ArtPath::bezierAt(std::int16_t index) const {
    const hostapi::PathSuite& suite = internal::paths("ArtPath::bezierAt");
    const std::int16_t beziers = bezierCount();
    if (beziers == 0 || index < 0) {
        return nullptr;
    }
    const std::int16_t last = static_cast<std::int16_t>(beziers - 1);
    const std::int16_t chosen = index > last ? last : index;
    const std::int16_t count = suite.segmentCount(handle_);
    // Only a closed path reaches count minus 1, because an open path's last bezier is count minus
    // 2.
    if (chosen == count - 1) {
        // The closing bezier of a closed path: from the last point back to the first.
        const hostapi::SegPoint from = hostSegment(suite, handle_, chosen);
        const hostapi::SegPoint to = hostSegment(suite, handle_, 0);
        return std::make_unique<Bezier>(bezierBetween(from, to));
    }
    // Any other bezier is built from the two consecutive points at chosen and chosen plus 1.
    const std::span<const hostapi::SegPoint> points = suite.segmentsView(handle_, chosen, 2);
    return std::make_unique<Bezier>(bezierBetween(points[0], points[1]));
}

std::vector<ArtboardSegPoint> ArtPath::segments(std::int16_t first, std::int16_t count) const {
    return fromHost(internal::paths("ArtPath::segments").segmentsView(handle_, first, count));
}

void ArtPath::deleteSegments(std::int16_t first, std::int16_t count) {
    internal::paths("ArtPath::deleteSegments").deleteSegments(handle_, first, count);
}

void ArtPath::setSegmentCount(std::int16_t count) {
    internal::paths("ArtPath::setSegmentCount").setSegmentCount(handle_, count);
}

void ArtPath::setSegments(std::int16_t first, const std::vector<ArtboardSegPoint>& points) {
    const std::vector<hostapi::SegPoint>& hostPoints = toHost(points);
    auto& suite = internal::paths("ArtPath::setSegments");
    // Points written past the path's end make it grow to hold them.
    const int needed = int{first} + static_cast<int>(points.size());
    // Writing 3 points at index 5 into a six-point path grows it to 8 first. A negative start, or
    // an end beyond the 16-bit range, skips the growth, and the points go to the host as given.
    if (first >= 0 && needed <= INT16_MAX && needed > suite.segmentCount(handle_)) {
        suite.setSegmentCount(handle_, static_cast<std::int16_t>(needed));
    }
    suite.setSegments(handle_, first, hostPoints);
}

void ArtPath::reverse() {
    internal::paths("ArtPath::reverse").reversePath(handle_);
}

void ArtPath::setClosed(bool closed) {
    internal::paths("ArtPath::setClosed").setClosed(handle_, closed);
}

bool ArtPath::isClosed() const {
    return internal::paths("ArtPath::isClosed").isClosed(handle_);
}

void ArtPath::setStyle(const PathStyle& style) {
    internal::paths("ArtPath::setStyle").setPathStyle(handle_, internal::toHost(style));
}

PathStyle ArtPath::style() const {
    return internal::fromHost(internal::paths("ArtPath::style").pathStyle(handle_));
}

// Flatness must be above 0 or Bezier::length throws, but a path with fewer than two points returns
// 0 before any bezier is measured.
double ArtPath::length(double flatness) const {
    const hostapi::PathSuite& suite = internal::paths("ArtPath::length");
    const std::int16_t count = suite.segmentCount(handle_);
    if (count < 2) {
        return 0;
    }
    const std::span<const hostapi::SegPoint> points = suite.segmentsView(handle_, 0, count);
    double total = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        total += bezierBetween(points[i], points[i + 1]).length(flatness);
    }
    // The closing bezier is measured from the last point back to the first, matching bezierAt.
    if (suite.isClosed(handle_)) {
        total += bezierBetween(points.back(), points.front()).length(flatness);
    }
    return total;
}

bool ArtPath::allSegmentsSelected() const {
    return internal::paths("ArtPath::allSegmentsSelected").allSegmentsSelected(handle_);
}

// An anchor bit wins over the handle bits; otherwise both handle bits give inAndOut, one gives in
// or out, and no known bit gives none.
SegmentSelectionCode ArtPath::segmentSelection(std::int16_t index) const {
    const int bits = internal::paths("ArtPath::segmentSelection").segmentSelection(handle_, index);
    if ((bits & hostapi::selectedAnchor) != 0) {
        return SegmentSelectionCode::anchor;
    }
    const bool in = (bits & hostapi::selectedIn) != 0;
    const bool out = (bits & hostapi::selectedOut) != 0;
    if (in && out) {
        return SegmentSelectionCode::inAndOut;
    }
    if (in) {
        return SegmentSelectionCode::in;
    }
    return out ? SegmentSelectionCode::out : SegmentSelectionCode::none;
}

void ArtPath::moveSelectedSegments(const ArtboardPoint& delta) {
    // The host moves whichever segments it has selected on this path; the delta is only converted
    // to host form.
    internal::paths("ArtPath::moveSelectedSegments")
        .moveSelectedSegments(handle_, internal::toHost(delta));
}

}  // namespace hdi::core
