// The points of a path, its closed flag and its style.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "art_store.h"
#include "art_tree.h"
#include "coordinate_pair.h"
#include "host/documents.h"
#include "misuse.h"

namespace host {

using detail::Node;
using hostapi::ArtHandle;
using hostapi::SegPoint;

namespace {

std::int16_t countOf(const Node& path) {
    return static_cast<std::int16_t>(path.points.size());
}

// first and count name a range inside the path's points.
void checkRange(const detail::ArtStore& store, std::string_view op, const Node& path, int first,
                int count) {
    if (first < 0 || count < 0 || first + count > countOf(path)) {
        detail::reportMisuse(op, "points " + std::to_string(first) + " to " +
                                     std::to_string(first + count) + " (count " +
                                     std::to_string(count) + ") do not lie within the " +
                                     std::to_string(countOf(path)) + " points of " +
                                     detail::describeArt(store, path.handle));
    }
}

}  // namespace

std::int16_t Documents::segmentCount(ArtHandle path) const {
    return countOf(store_->path("PathSuite::segmentCount", path));
}

std::span<const SegPoint> Documents::segmentsView(ArtHandle path, std::int16_t first,
                                                  std::int16_t count) const {
    const Node& node = store_->path("PathSuite::segmentsView", path);
    checkRange(*store_, "PathSuite::segmentsView", node, first, count);
    return std::span<const SegPoint>(node.points)
        .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
}

std::vector<SegPoint> Documents::segments(ArtHandle path, std::int16_t first,
                                          std::int16_t count) const {
    const std::span<const SegPoint> points = segmentsView(path, first, count);
    return {points.begin(), points.end()};
}

void Documents::setSegments(ArtHandle path, std::int16_t first,
                            const std::vector<SegPoint>& points) {
    const Node& node = store_->path("PathSuite::setSegments", path);
    detail::checkPoints("PathSuite::setSegments", points);
    checkRange(*store_, "PathSuite::setSegments", node, first, static_cast<int>(points.size()));
    std::copy(points.begin(), points.end(), store_->changePoints(path).begin() + first);
}

void Documents::setSegmentCount(ArtHandle path, std::int16_t count) {
    store_->path("PathSuite::setSegmentCount", path);
    if (count < 0) {
        detail::reportMisuse("PathSuite::setSegmentCount",
                             "count " + std::to_string(count) + " is negative");
    }
    Node& node = store_->change(path);
    node.points.resize(static_cast<std::size_t>(count));
    node.changeSelection().resize(static_cast<std::size_t>(count), 0);
}

void Documents::deleteSegments(ArtHandle path, std::int16_t first, std::int16_t count) {
    const Node& checked = store_->path("PathSuite::deleteSegments", path);
    checkRange(*store_, "PathSuite::deleteSegments", checked, first, count);
    if (first == 0 && count == countOf(checked)) {
        store_->removeAllPoints(path);
        return;
    }
    Node& node = store_->change(path);
    node.points.erase(node.points.begin() + first, node.points.begin() + first + count);
    std::vector<std::uint8_t>& selection = node.changeSelection();
    selection.erase(selection.begin() + first, selection.begin() + first + count);
}

void Documents::moveSelectedSegments(ArtHandle path, hostapi::Point delta) {
    constexpr std::string_view op = "PathSuite::moveSelectedSegments";
    const Node& node = store_->path(op, path);
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) [[unlikely]] {
        detail::checkFinite(op, "dx", delta.x);
        detail::checkFinite(op, "dy", delta.y);
    }
    // The path's points are read once and written once, x and y side by side, into a buffer the
    // path then takes over. The moved coordinates are summed on the way: the sum is finite when
    // they all are (the points were), and only when it is not are they checked one by one, as
    // the sum alone may go past the largest double.
    using detail::CoordinatePair;
    // A point that stays gets -0 added, without a branch: that leaves every number as it was, -0
    // included (adding 0 would turn -0 into 0). Indexed by whether the point moves.
    const CoordinatePair by[2] = {{-0.0, -0.0}, detail::pairOf(delta.x, delta.y)};
    CoordinatePair sum{0, 0};
    const std::size_t count = node.points.size();
    movedPoints_.resize(count);
    // Plain pointers held in registers: the stores below may alias anything, so the lists' own
    // pointers would be read again from memory at every point.
    const SegPoint* from = node.points.data();
    const std::uint8_t* selection = node.selection().data();
    SegPoint* to = movedPoints_.data();
    unsigned anyMoved = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned moves = selection[i] & hostapi::selectedAnchor;
        static_assert(hostapi::selectedAnchor == 1, "the bit is the index into by");
        anyMoved |= moves;
        const CoordinatePair anchor = detail::pairOf(from[i].anchor) + by[moves];
        const CoordinatePair in = detail::pairOf(from[i].in) + by[moves];
        const CoordinatePair out = detail::pairOf(from[i].out) + by[moves];
        detail::store(anchor, to[i].anchor);
        detail::store(in, to[i].in);
        detail::store(out, to[i].out);
        to[i].corner = from[i].corner;
        sum += anchor + in + out;
    }
    if (!anyMoved) return;
    if (!detail::allFinite(detail::finiteProbe(sum)) && !detail::allFinite(movedPoints_))
        [[unlikely]] {
        detail::reportMisuse(op, "moving the selected points of " +
                                     detail::describeArt(*store_, path) +
                                     " would take a coordinate past the largest finite number");
    }
    store_->replacePoints(path, movedPoints_);
}

bool Documents::isClosed(ArtHandle path) const {
    return store_->path("PathSuite::isClosed", path).closed;
}

void Documents::setClosed(ArtHandle path, bool closed) {
    store_->path("PathSuite::setClosed", path);
    store_->change(path).closed = closed;
}

void Documents::reversePath(ArtHandle path) {
    store_->path("PathSuite::reversePath", path);
    Node& node = store_->change(path);
    std::reverse(node.points.begin(), node.points.end());
    std::vector<std::uint8_t>& selection = node.changeSelection();
    std::reverse(selection.begin(), selection.end());
    for (SegPoint& p : node.points) std::swap(p.in, p.out);
    for (std::uint8_t& bits : selection) {
        const bool in = (bits & hostapi::selectedIn) != 0;
        const bool out = (bits & hostapi::selectedOut) != 0;
        bits = static_cast<std::uint8_t>((bits & hostapi::selectedAnchor) |
                                         (in ? hostapi::selectedOut : 0) |
                                         (out ? hostapi::selectedIn : 0));
    }
}

hostapi::PathStyle Documents::pathStyle(ArtHandle path) const {
    return store_->path("PathSuite::pathStyle", path).style;
}

void Documents::setPathStyle(ArtHandle path, const hostapi::PathStyle& style) {
    store_->path("PathSuite::setPathStyle", path);
    store_->change(path).style = style;
}

}  // namespace host
