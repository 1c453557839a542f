// Translation between the kit's points and the host's. Only kit sources include this file.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "hdi/core/artboard_point.h"
#include "hdi/core/artboard_seg_point.h"
#include "hostapi/types.h"

namespace hdi::core::internal {

inline ArtboardPoint fromHost(hostapi::Point point) {
    return {point.x, point.y};
}
inline hostapi::Point toHost(ArtboardPoint point) {
    return {point.x, point.y};
}
// The kit's segment points and the host's are laid out alike, so that a path of thousands of them
// passes between the two as a plain copy of its bytes.
static_assert(sizeof(ArtboardSegPoint) == sizeof(hostapi::SegPoint) &&
              offsetof(ArtboardSegPoint, anchor) == offsetof(hostapi::SegPoint, anchor) &&
              offsetof(ArtboardSegPoint, in) == offsetof(hostapi::SegPoint, in) &&
              offsetof(ArtboardSegPoint, out) == offsetof(hostapi::SegPoint, out) &&
              offsetof(ArtboardSegPoint, corner) == offsetof(hostapi::SegPoint, corner) &&
              sizeof(ArtboardPoint) == sizeof(hostapi::Point) &&
              offsetof(ArtboardPoint, y) == offsetof(hostapi::Point, y));
// Field by field: the compiler turns it into the plain moves of a copy, where a bit_cast of the
// whole point went through a copy on the stack.
inline ArtboardSegPoint fromHost(const hostapi::SegPoint& point) {
    return {fromHost(point.anchor), fromHost(point.in), fromHost(point.out), point.corner};
}
inline hostapi::SegPoint toHost(const ArtboardSegPoint& point) {
    return {toHost(point.anchor), toHost(point.in), toHost(point.out), point.corner};
}

std::vector<ArtboardSegPoint> fromHost(std::span<const hostapi::SegPoint> points);

// The points in the host's form, in one list kept for every call that hands points to the host:
// a join writes up to 32,000 of them, and the host has copied them when its call returns. The kit
// runs on the main thread only. What the list holds is valid until the next call.
const std::vector<hostapi::SegPoint>& toHost(const std::vector<ArtboardSegPoint>& points);

}  // namespace hdi::core::internal
