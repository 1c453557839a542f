// The points of a path, its closed flag and its style.
#include <algorithm>
#include <string>
#include <utility>

#include "art_store.h"
#include "art_tree.h"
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

std::size_t anchorsSelected(const Node& path) {
    return static_cast<std::size_t>(
        std::count_if(path.selection.begin(), path.selection.end(),
                      [](std::uint8_t bits) { return (bits & hostapi::selectedAnchor) != 0; }));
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
    node.selection.resize(static_cast<std::size_t>(count), 0);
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
    node.selection.erase(node.selection.begin() + first, node.selection.begin() + first + count);
}

void Documents::selectedSegments(ArtHandle path, std::vector<SegPoint>& into) const {
    const Node& node = store_->path("PathSuite::selectedSegments", path);
    // Sized once to what it will hold (the size of the previous path's, as a rule, so the list
    // neither grows nor fills), then filled: thousands of paths at each drag event.
    into.resize(anchorsSelected(node));
    auto next = into.begin();
    for (std::size_t i = 0; i < node.points.size(); ++i) {
        if ((node.selection[i] & hostapi::selectedAnchor) != 0) *next++ = node.points[i];
    }
}

void Documents::setSelectedSegments(ArtHandle path, const std::vector<SegPoint>& points) {
    const Node& node = store_->path("PathSuite::setSelectedSegments", path);
    detail::checkPoints("PathSuite::setSelectedSegments", points);
    const std::size_t selected = anchorsSelected(node);
    if (points.size() != selected) [[unlikely]] {
        detail::reportMisuse("PathSuite::setSelectedSegments",
                             std::to_string(points.size()) + " points were given for the " +
                                 std::to_string(selected) + " selected anchors of " +
                                 detail::describeArt(*store_, path));
    }
    if (selected == 0) return;
    std::vector<SegPoint>& changed = store_->changePoints(path);
    auto next = points.begin();
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if ((node.selection[i] & hostapi::selectedAnchor) != 0) changed[i] = *next++;
    }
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
    std::reverse(node.selection.begin(), node.selection.end());
    for (SegPoint& p : node.points) std::swap(p.in, p.out);
    for (std::uint8_t& bits : node.selection) {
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
