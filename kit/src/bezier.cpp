#include "hdi/core/bezier.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hdi::core {
namespace {

// A control point this close to its anchor (per coordinate) gives no direction of its own.
constexpr double retractedTolerance = 0.0001;
// How far a control point may lie off the chord for the bezier still to count as straight.
constexpr double straightTolerance = 0.01;
// Subdivision stops here whatever the flatness: 2^20 pieces are far more than any real path needs.
constexpr int maxSubdivisionDepth = 20;

double cross(ArtboardPoint a, ArtboardPoint b) {
    return a.x * b.y - a.y * b.x;
}
double dot(ArtboardPoint a, ArtboardPoint b) {
    return a.x * b.x + a.y * b.y;
}
double norm(ArtboardPoint a) {
    return std::hypot(a.x, a.y);
}

// Distance from q to the segment a..b (to a itself when the segment has no length).
double distanceToSegment(ArtboardPoint q, ArtboardPoint a, ArtboardPoint b) {
    const ArtboardPoint ab = b - a;
    const double lengthSquared = dot(ab, ab);
    if (lengthSquared == 0) {
        return q.distanceTo(a);
    }
    const double t = std::clamp(dot(q - a, ab) / lengthSquared, 0.0, 1.0);
    return q.distanceTo(a + ab * t);
}

bool isStraightControl(ArtboardPoint q, ArtboardPoint start, ArtboardPoint end) {
    const ArtboardPoint chord = end - start;
    const double chordLength = norm(chord);
    if (chordLength == 0) {
        return q.distanceTo(start) <= straightTolerance;
    }
    const ArtboardPoint offset = q - start;
    const double across = std::abs(cross(chord, offset)) / chordLength;
    const double along = dot(chord, offset) / chordLength;
    return across <= straightTolerance && along >= -straightTolerance &&
           along <= chordLength + straightTolerance;
}

struct Cubic {
    ArtboardPoint p0, p1, p2, p3;
};

double polylineLength(const Cubic& c, double flatness, int depth) {
    // Flat when both control points lie within flatness of the chord segment: the curve stays
    // inside their hull, so within flatness of the chord too. Measuring to the segment, not to
    // its line, also subdivides a straight bezier whose control points overshoot an end, which
    // runs past that end and back.
    const bool flat = distanceToSegment(c.p1, c.p0, c.p3) <= flatness &&
                      distanceToSegment(c.p2, c.p0, c.p3) <= flatness;
    if (flat || depth >= maxSubdivisionDepth) {
        return c.p0.distanceTo(c.p3);
    }
    // Split at t = 0.5 (de Casteljau).
    const ArtboardPoint a = (c.p0 + c.p1) / 2;
    const ArtboardPoint b = (c.p1 + c.p2) / 2;
    const ArtboardPoint d = (c.p2 + c.p3) / 2;
    const ArtboardPoint ab = (a + b) / 2;
    const ArtboardPoint bd = (b + d) / 2;
    const ArtboardPoint mid = (ab + bd) / 2;
    return polylineLength({c.p0, a, ab, mid}, flatness, depth + 1) +
           polylineLength({mid, bd, d, c.p3}, flatness, depth + 1);
}

bool isFinite(ArtboardPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

Bezier::Bezier(ArtboardPoint start, ArtboardPoint startOut, ArtboardPoint endIn, ArtboardPoint end)
    : p0_(start), p1_(startOut), p2_(endIn), p3_(end) {}

ArtboardPoint Bezier::pointAt(double t) const {
    const double u = 1 - t;
    return p0_ * (u * u * u) + p1_ * (3 * u * u * t) + p2_ * (3 * u * t * t) + p3_ * (t * t * t);
}

Angle Bezier::tangentAt(double t) const {
    // At an end whose own control point is retracted the curve heads for the other control point,
    // however near that one lies; only when it lies exactly on the anchor is the chord taken.
    if (t <= 0) {
        if (!p1_.equalsWithin(p0_, retractedTolerance)) {
            return p0_.angleTo(p1_);
        }
        return p2_ != p0_ ? p0_.angleTo(p2_) : p0_.angleTo(p3_);
    }
    if (t >= 1) {
        if (!p2_.equalsWithin(p3_, retractedTolerance)) {
            return p2_.angleTo(p3_);
        }
        return p1_ != p3_ ? p1_.angleTo(p3_) : p0_.angleTo(p3_);
    }
    // The derivative, up to its constant factor 3.
    const double u = 1 - t;
    const ArtboardPoint derivative =
        (p1_ - p0_) * (u * u) + (p2_ - p1_) * (2 * u * t) + (p3_ - p2_) * (t * t);
    if (derivative == ArtboardPoint{}) {
        return p0_.angleTo(p3_);  // a cusp: the chord is the best direction there is
    }
    return ArtboardPoint{}.angleTo(derivative);
}

bool Bezier::isCurved() const {
    return !isStraightControl(p1_, p0_, p3_) || !isStraightControl(p2_, p0_, p3_);
}

double Bezier::length(double flatness) const {
    if (!(flatness > 0)) {
        throw std::invalid_argument("Bezier::length: flatness must be greater than 0");
    }
    if (!isFinite(p0_) || !isFinite(p1_) || !isFinite(p2_) || !isFinite(p3_)) {
        return std::nan("");
    }
    return polylineLength({p0_, p1_, p2_, p3_}, flatness, 0);
}

}  // namespace hdi::core
