// Merging and smoothing of the point where two joined paths meet.
#include <cmath>

#include "trevale/join.h"

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;

ArtboardPoint midpoint(ArtboardPoint p, ArtboardPoint q) {
    return (p + q) / 2;
}

ArtboardSegPoint mergeSegPoints(const ArtboardSegPoint& first, const ArtboardSegPoint& second) {
    ArtboardSegPoint merged;
    merged.anchor = midpoint(first.anchor, second.anchor);
    const bool inRetracted = first.in == first.anchor && second.in == second.anchor;
    const bool outRetracted = first.out == first.anchor && second.out == second.anchor;
    merged.in = inRetracted ? merged.anchor : second.in;
    merged.out = outRetracted ? merged.anchor : first.out;
    merged.corner = false;
    return merged;
}

void smoothSegPoint(ArtboardSegPoint& point, double smoothing) {
    // Aligning needs a direction on both sides.
    if (point.in == point.anchor || point.out == point.anchor) {
        return;
    }
    const Angle inDirection = point.in.angleTo(point.anchor).normalizedPositive();
    const Angle outDirection = point.anchor.angleTo(point.out).normalizedPositive();
    // The quarter of the bend is compared, so smoothing 35 aligns bends of up to 140 degrees.
    const Angle quarterBend = inDirection.differenceTo(outDirection) / 2 / 2;
    if (std::fabs(quarterBend.degrees()) > smoothing) {
        return;
    }
    const Angle direction = point.in.angleTo(point.out);
    const double inDistance = point.anchor.distanceTo(point.in);
    const double outDistance = point.anchor.distanceTo(point.out);
    point.in = point.anchor;
    point.in.move(-inDistance, direction);
    point.out = point.anchor;
    point.out.move(outDistance, direction);
    point.corner = false;
}
