// Which path lies under a location: the topmost one hit, by an anchor first, else by a segment.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "art_store.h"
#include "bezier_nearest.h"
#include "host/documents.h"
#include "misuse.h"

namespace host {

using detail::ArtStore;
using detail::Node;
using hostapi::HitKind;
using hostapi::HitResult;
using hostapi::Point;

namespace {

// Outside the box of all anchors and control points, grown by the tolerance, nothing of the path
// can be hit: most paths of a large document end here.
bool outsideReach(const Node& path, Point location, double tolerance) {
    // A cubic segment lies within the hull of its anchors and controls, so this box holds the
    // whole curve. With no points the bounds stay infinite, and every location counts as outside.
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const hostapi::SegPoint& p : path.points) {
        for (const Point& q : {p.anchor, p.in, p.out}) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
    }
    // With x running from 0 to 10 and a tolerance of 2, a location at x = 12.5 is rejected without
    // measuring any segment.
    return location.x < minX - tolerance || location.x > maxX + tolerance ||
           location.y < minY - tolerance || location.y > maxY + tolerance;
}

std::optional<HitResult> hitAnchor(const Node& path, Point location, double tolerance) {
    std::optional<HitResult> hit;
    // The limit starts at the tolerance and shrinks to each closer anchor, so the nearest anchor
    // within reach wins.
    double best = tolerance;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        const Point a = path.points[i].anchor;
        const double d = std::hypot(a.x - location.x, a.y - location.y);
        if (d < best) {  // strictly: a tie keeps the lower index, the tolerance itself misses
            best = d;
            hit = HitResult{HitKind::anchor, path.handle, static_cast<std::int16_t>(i), 0, a};
        }
    }
    return hit;
}

std::optional<HitResult> hitSegment(const Node& path, Point location, double tolerance) {
    const std::size_t n = path.points.size();
    if (n < 2) return std::nullopt;
    // A closed path adds the segment from its last point back to the first: three points give
    // three segments when closed and two when open.
    const std::size_t segmentCount = path.closed ? n : n - 1;
    std::optional<HitResult> hit;
    double limit = tolerance;
    for (std::size_t i = 0; i < segmentCount; ++i) {
        const hostapi::SegPoint& from = path.points[i];
        const hostapi::SegPoint& to = path.points[(i + 1) % n];
        const auto nearest =
            detail::nearestOnBezier({from.anchor, from.out, to.in, to.anchor}, location, limit);
        // The first segment found is taken; a later one replaces it only when strictly closer, so
        // ties keep the earlier segment.
        if (nearest && (!hit || nearest->distance < limit)) {
            limit = nearest->distance;
            // The index names the segment that starts at point i, and t is the position along that
            // segment.
            hit = HitResult{HitKind::segment, path.handle, static_cast<std::int16_t>(i), nearest->t,
                            nearest->point};
        }
    }
    return hit;
}

std::optional<HitResult> hitPath(const Node& path, Point location, int request, double tolerance) {
    if (outsideReach(path, location, tolerance)) return std::nullopt;
    // An anchor in reach wins over the path's segments, even when a segment lies closer.
    if ((request & hostapi::hitAnchors) != 0) {
        if (auto hit = hitAnchor(path, location, tolerance)) return hit;
    }
    if ((request & hostapi::hitSegments) != 0) return hitSegment(path, location, tolerance);
    return std::nullopt;
}

// Topmost first: the last child first, and into a group before what lies below it.
std::optional<HitResult> hitGroup(const ArtStore& store, const Node& group, Point location,
                                  int request, double tolerance) {
    // Placed art is skipped: only paths, and paths inside groups, can be hit.
    for (auto it = group.children.rbegin(); it != group.children.rend(); ++it) {
        const Node& node = *store.find(*it);
        std::optional<HitResult> hit;
        if (node.kind == hostapi::ArtKind::group) {
            hit = hitGroup(store, node, location, request, tolerance);
        } else if (node.kind == hostapi::ArtKind::path) {
            hit = hitPath(node, location, request, tolerance);
        }
        if (hit) return hit;
    }
    return std::nullopt;
}

}  // namespace

HitResult Documents::hitTest(hostapi::DocumentHandle document, Point location, int request,
                             double tolerancePixels) const {
    const detail::DocumentState& state = store_->document("DocumentSuite::hitTest", document);
    detail::checkFinite("DocumentSuite::hitTest", "location x", location.x);
    detail::checkFinite("DocumentSuite::hitTest", "location y", location.y);
    detail::checkFinite("DocumentSuite::hitTest", "tolerance", tolerancePixels);
    if (tolerancePixels < 0)
        detail::reportMisuse("DocumentSuite::hitTest", "tolerance must not be negative");
    // Only the anchor and segment bits may be set: 9 asks for both, while 2 is refused.
    if ((request & ~(hostapi::hitAnchors | hostapi::hitSegments)) != 0) {
        detail::reportMisuse("DocumentSuite::hitTest",
                             "request " + std::to_string(request) +
                                 " asks for more than anchors (1) and segments (8)");
    }
    // Turns view pixels into document units: 4 pixels at zoom 2 reach 2 units.
    const double tolerance = tolerancePixels / state.zoom;
    // The topmost layer is searched first, and the first hit found is returned.
    for (auto it = state.layers.rbegin(); it != state.layers.rend(); ++it) {
        if (auto hit = hitGroup(*store_, *store_->find(it->group), location, request, tolerance)) {
            return *hit;
        }
    }
    HitResult nothing;
    // A default result that carries the location that was tested.
    nothing.point = location;
    return nothing;
}

}  // namespace host
