// Points of fixture paths, made of plain coordinates for tables of cases.
#pragma once

#include <vector>

#include "hostapi/types.h"

namespace testing_support {

// A point whose control points are retracted onto its anchor.
inline hostapi::SegPoint corner(double x, double y) {
    return {{x, y}, {x, y}, {x, y}, true};
}

// A corner at each anchor: a path of straight segments.
inline std::vector<hostapi::SegPoint> polyline(const std::vector<hostapi::Point>& anchors) {
    std::vector<hostapi::SegPoint> points;
    for (const hostapi::Point& anchor : anchors) points.push_back(corner(anchor.x, anchor.y));
    return points;
}

}  // namespace testing_support

using testing_support::corner;
using testing_support::polyline;
