// The point of a cubic bezier nearest to a given point.
//
// Found by subdividing the curve and discarding every piece whose control-point box lies farther
// away than the best point found so far (the curve never leaves that box), then polishing the
// winner with Newton steps. It cannot miss the true nearest point the way sampling can, on tight
// bends or near cusps alike.
#pragma once

#include <array>
#include <optional>

#include "hostapi/types.h"

namespace host::detail {

// anchor, out control of the anchor, in control of the next anchor, next anchor.
using Bezier = std::array<hostapi::Point, 4>;

struct NearestPoint {
    double t = 0;  // the bezier parameter, 0..1
    hostapi::Point point;
    double distance = 0;
};

hostapi::Point pointAt(const Bezier& bezier, double t);

// The nearest point when its distance is at most limit; nullopt otherwise.
std::optional<NearestPoint> nearestOnBezier(const Bezier& bezier, hostapi::Point location,
                                            double limit);

}  // namespace host::detail
