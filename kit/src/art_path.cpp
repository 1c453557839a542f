#include "hdi/core/art_path.h"

#include "host_access.h"
#include "path_style_mapping.h"

namespace hdi::core {
namespace {

ArtboardPoint fromHost(hostapi::Point point) {
    return {point.x, point.y};
}
hostapi::Point toHost(ArtboardPoint point) {
    return {point.x, point.y};
}

ArtboardSegPoint fromHost(const hostapi::SegPoint& point) {
    return {fromHost(point.anchor), fromHost(point.in), fromHost(point.out), point.corner};
}

hostapi::SegPoint toHost(const ArtboardSegPoint& point) {
    return {toHost(point.anchor), toHost(point.in), toHost(point.out), point.corner};
}

std::vector<ArtboardSegPoint> fromHost(const std::vector<hostapi::SegPoint>& points) {
    std::vector<ArtboardSegPoint> result;
    result.reserve(points.size());
    for (const hostapi::SegPoint& point : points) {
        result.push_back(fromHost(point));
    }
    return result;
}

// The points in the host's form, in one buffer for every call: the mover writes thousands of
// paths at each drag event, and the host has copied the points when its call returns. The kit
// runs on the main thread only.
const std::vector<hostapi::SegPoint>& toHost(const std::vector<ArtboardSegPoint>& points) {
    static std::vector<hostapi::SegPoint> hostPoints;
    hostPoints.clear();
    for (const ArtboardSegPoint& point : points) {
        hostPoints.push_back(toHost(point));
    }
    return hostPoints;
}

// The bezier from point `from` to point `to`: from's anchor and out, to's in and anchor.
Bezier bezierBetween(const hostapi::SegPoint& from, const hostapi::SegPoint& to) {
    return Bezier(fromHost(from.anchor), fromHost(from.out), fromHost(to.in), fromHost(to.anchor));
}

}  // namespace

void ArtPath::endPoints(ArtboardPoint& first, ArtboardPoint& last) const {
    const hostapi::Host& host = internal::host("ArtPath::endPoints");
    const std::int16_t count = host.segmentCount(handle_);
    if (count == 0) {
        return;
    }
    first = fromHost(host.segments(handle_, 0, 1).front().anchor);
    last = fromHost(host.segments(handle_, static_cast<std::int16_t>(count - 1), 1).front().anchor);
}

std::int16_t ArtPath::segmentCount() const {
    return internal::host("ArtPath::segmentCount").segmentCount(handle_);
}

std::int16_t ArtPath::bezierCount() const {
    const hostapi::Host& host = internal::host("ArtPath::bezierCount");
    const std::int16_t count = host.segmentCount(handle_);
    if (count < 2) {
        return 0;
    }
    return host.isClosed(handle_) ? count : static_cast<std::int16_t>(count - 1);
}

std::unique_ptr<Bezier> ArtPath::bezierAt(std::int16_t index) const {
    const hostapi::Host& host = internal::host("ArtPath::bezierAt");
    const std::int16_t beziers = bezierCount();
    if (beziers == 0 || index < 0) {
        return nullptr;
    }
    const std::int16_t last = static_cast<std::int16_t>(beziers - 1);
    const std::int16_t chosen = index > last ? last : index;
    const std::int16_t count = host.segmentCount(handle_);
    if (chosen == count - 1) {
        // The closing bezier of a closed path: from the last point back to the first.
        const hostapi::SegPoint from = host.segments(handle_, chosen, 1).front();
        const hostapi::SegPoint to = host.segments(handle_, 0, 1).front();
        return std::make_unique<Bezier>(bezierBetween(from, to));
    }
    const std::vector<hostapi::SegPoint> points = host.segments(handle_, chosen, 2);
    return std::make_unique<Bezier>(bezierBetween(points[0], points[1]));
}

std::vector<ArtboardSegPoint> ArtPath::segments(std::int16_t first, std::int16_t count) const {
    return fromHost(internal::host("ArtPath::segments").segments(handle_, first, count));
}

void ArtPath::deleteSegments(std::int16_t first, std::int16_t count) {
    internal::host("ArtPath::deleteSegments").deleteSegments(handle_, first, count);
}

void ArtPath::setSegmentCount(std::int16_t count) {
    internal::host("ArtPath::setSegmentCount").setSegmentCount(handle_, count);
}

void ArtPath::setSegments(std::int16_t first, const std::vector<ArtboardSegPoint>& points) {
    const std::vector<hostapi::SegPoint>& hostPoints = toHost(points);
    auto& host = internal::host("ArtPath::setSegments");
    // Points written past the path's end make it grow to hold them.
    const int needed = int{first} + static_cast<int>(points.size());
    if (first >= 0 && needed <= INT16_MAX && needed > host.segmentCount(handle_)) {
        host.setSegmentCount(handle_, static_cast<std::int16_t>(needed));
    }
    host.setSegments(handle_, first, hostPoints);
}

void ArtPath::reverse() {
    internal::host("ArtPath::reverse").reversePath(handle_);
}

void ArtPath::setClosed(bool closed) {
    internal::host("ArtPath::setClosed").setClosed(handle_, closed);
}

bool ArtPath::isClosed() const {
    return internal::host("ArtPath::isClosed").isClosed(handle_);
}

void ArtPath::setStyle(const PathStyle& style) {
    internal::host("ArtPath::setStyle").setPathStyle(handle_, internal::toHost(style));
}

PathStyle ArtPath::style() const {
    return internal::fromHost(internal::host("ArtPath::style").pathStyle(handle_));
}

double ArtPath::length(double flatness) const {
    const hostapi::Host& host = internal::host("ArtPath::length");
    const std::int16_t count = host.segmentCount(handle_);
    if (count < 2) {
        return 0;
    }
    const std::vector<hostapi::SegPoint> points = host.segments(handle_, 0, count);
    double total = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        total += bezierBetween(points[i], points[i + 1]).length(flatness);
    }
    if (host.isClosed(handle_)) {
        total += bezierBetween(points.back(), points.front()).length(flatness);
    }
    return total;
}

bool ArtPath::allSegmentsSelected() const {
    return internal::host("ArtPath::allSegmentsSelected").allSegmentsSelected(handle_);
}

int ArtPath::segmentSelection(std::int16_t index) const {
    const int bits = internal::host("ArtPath::segmentSelection").segmentSelection(handle_, index);
    if ((bits & hostapi::selectedAnchor) != 0) {
        return segmentSelectedAnchor;
    }
    const bool in = (bits & hostapi::selectedIn) != 0;
    const bool out = (bits & hostapi::selectedOut) != 0;
    if (in && out) {
        return segmentSelectedInAndOut;
    }
    if (in) {
        return segmentSelectedIn;
    }
    return out ? segmentSelectedOut : segmentSelectedNone;
}

std::vector<ArtboardSegPoint> ArtPath::selectedSegments() const {
    return fromHost(internal::host("ArtPath::selectedSegments").selectedSegments(handle_));
}

void ArtPath::setSelectedSegments(const std::vector<ArtboardSegPoint>& points) {
    internal::host("ArtPath::setSelectedSegments").setSelectedSegments(handle_, toHost(points));
}

}  // namespace hdi::core
