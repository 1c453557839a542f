// A point's x and y side by side in one register, for the passes over every point of many paths
// that a drag makes at each event (a move, the check that every coordinate is finite).
#pragma once

#include <cstring>
#include <vector>

#include "hostapi/types.h"

namespace host::detail {

using CoordinatePair = double __attribute__((vector_size(2 * sizeof(double))));

inline CoordinatePair pairOf(const hostapi::Point& point) {
    CoordinatePair pair;
    static_assert(sizeof pair == sizeof point);
    std::memcpy(&pair, &point, sizeof pair);
    return pair;
}

// The pair of two numbers held in registers, built lane by lane: written as {x, y} for a Point
// passed in registers, the compiler stores both halves and reads them back as one, and that read
// waits until both stores have gone out.
inline CoordinatePair pairOf(double x, double y) {
    CoordinatePair pair{x, 0};
    pair[1] = y;
    return pair;
}

inline void store(CoordinatePair pair, hostapi::Point& point) {
    std::memcpy(static_cast<void*>(&point), &pair, sizeof pair);
}

// v - v is 0 for a finite v and NaN for an infinity or NaN; a sum of such differences stays NaN
// once it is: the sum over many coordinates is 0 exactly when all of them are finite.
inline CoordinatePair finiteProbe(CoordinatePair pair) {
    return pair - pair;
}

// The same over the six coordinates of a path's point.
inline CoordinatePair finiteProbe(const hostapi::SegPoint& point) {
    return finiteProbe(pairOf(point.anchor)) + finiteProbe(pairOf(point.in)) +
           finiteProbe(pairOf(point.out));
}

inline bool allFinite(CoordinatePair probeSum) {
    return probeSum[0] == 0 && probeSum[1] == 0;
}

// Whether every coordinate of every point is finite: one pass without a branch.
inline bool allFinite(const std::vector<hostapi::SegPoint>& points) {
    CoordinatePair probe{0, 0};
    for (const hostapi::SegPoint& p : points) probe += finiteProbe(p);
    return allFinite(probe);
}

}  // namespace host::detail
