/*
 * Checks the cubic Bezier type through four queries: the point at a parameter t, the tangent
 * direction at t, whether the curve bends beyond a small tolerance, and the arc length for a given
 * flatness. One quarter-circle curve is shared by several tests. Two helpers support them: one
 * turns the gap between two angles into degrees, and the other measures length by brute force so
 * that the adaptive length can be checked against it.
 */
#include "hdi/core/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "support/value_printers.h"

namespace hdi::core {
namespace {

// The usual four-point approximation of a quarter circle of radius 100 about the origin, from
// (100, 0) counter-clockwise on screen (y down) to (0, -100).
constexpr double kappa = 0.5522847498307936;
// Each handle lies 100 * kappa along the circle's tangent at its anchor, so the midpoint lands
// within about 0.03 of radius 100, as the first test checks.
const Bezier quarterCircle({100, 0}, {100, -100 * kappa}, {100 * kappa, -100}, {0, -100});

double degreesBetween(Angle a, Angle b) {
    // Callers compare this with 0, so two directions count as equal when the difference between
    // them is near zero.
    return a.differenceTo(b).degrees();
}

// Arc length by a fine uniform polyline, independent of the adaptive measurement.
double sampledLength(const Bezier& b) {
    // An inscribed polyline is never longer than the arc, and with 200000 chords its shortfall
    // stays far below the 0.01 that the length tests allow.
    constexpr int steps = 200000;
    double total = 0;
    ArtboardPoint previous = b.startPoint();
    for (int i = 1; i <= steps; ++i) {
        // Dividing by steps as a double makes the last sample exactly t = 1, so the polyline ends
        // on the end anchor.
        const ArtboardPoint next = b.pointAt(static_cast<double>(i) / steps);
        total += previous.distanceTo(next);
        previous = next;
    }
    return total;
}

TEST(BezierPointAt, RunsFromStartToEnd) {
    // At t = 0 and t = 1 the cubic reduces to its anchors, which is why exact equality holds here.
    EXPECT_EQ(quarterCircle.pointAt(0), ArtboardPoint(100, 0));
    EXPECT_EQ(quarterCircle.pointAt(1), ArtboardPoint(0, -100));
    const ArtboardPoint mid = quarterCircle.pointAt(0.5);
    // The control polygon is mirrored about the line y = -x, so the midpoint must lie on that
    // line, where x equals -y.
    EXPECT_NEAR(mid.distanceTo({0, 0}), 100, 0.03);
    EXPECT_NEAR(mid.x, -mid.y, 1e-12);
}

TEST(BezierTangentAt, SkipsRetractedControlPoints) {
    const ArtboardPoint start{0, 0};
    const ArtboardPoint end{100, -100};                // chord direction 45 degrees
    const ArtboardPoint nearStart{0.00005, -0.00009};  // within 0.0001 of the start anchor
    const ArtboardPoint nearEnd{100.00009, -99.99995};
    const struct {
        const char* name;
        Bezier bezier;
        double atStart, atEnd;
    } cases[] = {
        {"both retracted", Bezier(start, start, end, end), 45, 45},
        {"both within 0.0001", Bezier(start, nearStart, nearEnd, end), 45, 45},
        {"start retracted", Bezier(start, start, {0, -100}, end), 90, 0},
        {"end retracted", Bezier(start, {100, 0}, end, end), 0, 90},
        {"both on the far anchor", Bezier(start, end, end, end), 45, 45},
        {"0.0002 away counts", Bezier(start, {0, -0.0002}, {100.0002, -100}, end), 90, 180},
        // A retracted end heads for the other control point, however near the anchor that lies.
        {"start retracted, the other a hair above it", Bezier(start, start, {0, -0.00005}, end), 90,
         45},
        {"end retracted, the other a hair below it", Bezier(start, {100, -99.99995}, end, end), 45,
         90},
        {"both on the start anchor", Bezier(start, start, start, end), 45, 45},
    };
    // Loose enough for the control points that sit a hair off an anchor.
    constexpr double slack = 0.001;
    // Angles count with y pointing down, so (100, 0) reads as 0 degrees and (0, -100) as 90. In
    // the "0.0002 away" case, the end handle at (100.0002, -100) is already far enough from the
    // anchor to set the direction, so the end tangent points from that handle to the anchor, along
    // (-0.0002, 0), which is 180.
    for (const auto& c : cases) {
        EXPECT_NEAR(degreesBetween(c.bezier.tangentAt(0), Angle(c.atStart, Angle::Unit::degrees)),
                    0, slack)
            << c.name << " at the start";
        EXPECT_NEAR(degreesBetween(c.bezier.tangentAt(1), Angle(c.atEnd, Angle::Unit::degrees)), 0,
                    slack)
            << c.name << " at the end";
    }
}

TEST(BezierTangentAt, FollowsTheCurveInBetween) {
    // The quarter circle leaves (100, 0) heading up at 90 degrees, arrives at (0, -100) heading
    // left at 180, and faces 135 halfway.
    const struct { double t, degrees; } cases[] = {{0, 90}, {0.5, 135}, {1, 180}};
    for (const auto& c : cases) {
        EXPECT_NEAR(
            degreesBetween(quarterCircle.tangentAt(c.t), Angle(c.degrees, Angle::Unit::degrees)), 0,
            1e-9)
            << "t = " << c.t;
    }
    // A cusp at t = 0.5, where the derivative vanishes, gives the chord direction.
    const Bezier cusp({0, 0}, {10, -10}, {0, 0}, {10, -10});
    // The derivative at 0.5 is 3 * (0.25 * (10, -10) + 0.5 * (-10, 10) + 0.25 * (10, -10)), which
    // is (0, 0), so the tangent falls back to the chord from (0, 0) to (10, -10), which is 45
    // degrees.
    EXPECT_NEAR(cusp.tangentAt(0.5).degrees(), 45, 1e-9);
}

TEST(BezierIsCurved, StraightWithinTolerance) {
    const ArtboardPoint start{0, 0};
    const ArtboardPoint end{100, 0};
    const struct {
        const char* name;
        Bezier bezier;
        bool curved;
    } cases[] = {
        {"retracted", Bezier(start, start, end, end), false},
        {"on the chord", Bezier(start, {30, 0}, {70, 0}, end), false},
        {"0.005 off the chord", Bezier(start, {30, 0.005}, {70, -0.005}, end), false},
        {"0.02 off the chord", Bezier(start, {30, 0.02}, {70, 0}, end), true},
        {"past the end on the chord's line", Bezier(start, {130, 0}, {70, 0}, end), true},
        {"behind the start on the chord's line", Bezier(start, {30, 0}, {-5, 0}, end), true},
        {"slanted chord", Bezier({0, 0}, {30, -40}, {60, -80}, {90, -120}), false},
        {"quarter circle", quarterCircle, true},
        {"no chord, retracted", Bezier(start, start, start, start), false},
        {"no chord, within 0.01", Bezier(start, {0.005, 0}, {0, -0.005}, start), false},
        {"no chord, a loop", Bezier(start, {10, 0}, {10, -10}, start), true},
    };
    // The tolerance lies between 0.005 and 0.02 from the chord. A handle that stays on the chord's
    // line but lies past either anchor still counts as curved, because the curve then runs outside
    // the chord.
    for (const auto& c : cases) {
        EXPECT_EQ(c.bezier.isCurved(), c.curved) << c.name;
    }
}

TEST(BezierLength, IsExactForStraightBeziers) {
    // A 30 by 40 right triangle gives a chord of 50. In the second curve the handles sit at 1/5
    // and 4/5 of that chord, so the curve is still straight and its length must equal the chord
    // exactly.
    EXPECT_EQ(Bezier({0, 0}, {0, 0}, {30, -40}, {30, -40}).length(0.01), 50);
    EXPECT_EQ(Bezier({0, 0}, {6, -8}, {24, -32}, {30, -40}).length(0.01), 50);
    EXPECT_EQ(Bezier({5, 5}, {5, 5}, {5, 5}, {5, 5}).length(0.01), 0);
}

TEST(BezierLength, StaysWithinFlatnessOfTheArcLength) {
    const struct {
        const char* name;
        Bezier bezier;
    } cases[] = {
        {"quarter circle", quarterCircle},
        // Straight, but running past its end and back: the chord alone would say 100.
        {"overshooting", Bezier({0, 0}, {150, 0}, {150, 0}, {100, 0})},
        {"s-curve", Bezier({0, 0}, {200, -150}, {-100, -150}, {100, 0})},
    };
    for (const auto& c : cases) {
        const double expected = sampledLength(c.bezier);
        // The measured length must come within the flatness given, here 0.01, of the sampled
        // length.
        EXPECT_NEAR(c.bezier.length(0.01), expected, 0.01) << c.name;
    }
    // A true quarter circle of radius 100 is 50 * pi, about 157.08. The cubic only approximates
    // it, so the bound is looser here than against the sampled length.
    EXPECT_NEAR(quarterCircle.length(0.01), 50 * std::numbers::pi, 0.05);
}

TEST(BezierLength, RejectsAFlatnessThatIsNotPositive) {
    EXPECT_THROW((void)quarterCircle.length(0), std::invalid_argument);
    EXPECT_THROW((void)quarterCircle.length(-1), std::invalid_argument);
    // A NaN fails every comparison, so the check must reject anything not greater than zero,
    // rather than only values at or below zero.
    EXPECT_THROW((void)quarterCircle.length(std::nan("")), std::invalid_argument);
}

}  // namespace
}  // namespace hdi::core
