// The point where two joined paths meet: merging the two end points and aligning the merged
// point's control points.
#include <gtest/gtest.h>

#include "hdi/core/angle.h"
#include "hdi/core/artboard_seg_point.h"
#include "support/value_printers.h"
#include "trevale/join.h"

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;

namespace {

ArtboardSegPoint retracted(ArtboardPoint anchor) {
    return {anchor, anchor, anchor, true};
}

TEST(MergeSegPoints, AnchorHalfWayWithFirstOutAndSecondIn) {
    const ArtboardSegPoint first{{0, 0}, {-5, 1}, {4, 4}, true};
    const ArtboardSegPoint second{{1, 0}, {3, -2}, {6, 0}, true};
    const ArtboardSegPoint merged = mergeSegPoints(first, second);
    EXPECT_EQ(merged.anchor, ArtboardPoint(0.5, 0));
    EXPECT_EQ(merged.in, ArtboardPoint(3, -2));
    EXPECT_EQ(merged.out, ArtboardPoint(4, 4));
    EXPECT_FALSE(merged.corner);
}

TEST(MergeSegPoints, ControlPointRetractedOnBothMovesToTheNewAnchor) {
    const ArtboardSegPoint merged = mergeSegPoints(retracted({0, 0}), retracted({1, 0.5}));
    EXPECT_EQ(merged, (ArtboardSegPoint{{0.5, 0.25}, {0.5, 0.25}, {0.5, 0.25}, false}));
}

TEST(MergeSegPoints, ControlPointRetractedOnOneOnlyStaysWhereItIs) {
    // The second's in lies on the first's anchor, not its own: it is not retracted and stays.
    ArtboardSegPoint second = retracted({0.4, 0});
    second.in = {0, 0};
    const ArtboardSegPoint merged = mergeSegPoints(retracted({0, 0}), second);
    EXPECT_EQ(merged.anchor, ArtboardPoint(0.2, 0));
    EXPECT_EQ(merged.in, ArtboardPoint(0, 0));
    EXPECT_EQ(merged.out, ArtboardPoint(0.2, 0));
}

TEST(MergeSegPoints, OutRetractedOnOneOnlyStaysWhereItIs) {
    ArtboardSegPoint second = retracted({0.4, 0});
    second.out = {5, 5};
    const ArtboardSegPoint merged = mergeSegPoints(retracted({0, 0}), second);
    EXPECT_EQ(merged.in, ArtboardPoint(0.2, 0));
    EXPECT_EQ(merged.out, ArtboardPoint(0, 0));
}

TEST(Midpoint, IsHalfWay) {
    EXPECT_EQ(midpoint({-2, 4}, {6, 1}), ArtboardPoint(2, 2.5));
}

// A point whose in control point lies 10 to the left of its anchor (the curve arrives heading
// 0 degrees) and whose out control point leaves at `bend` degrees, 20 away.
ArtboardSegPoint bentPoint(double bend) {
    ArtboardSegPoint point{{50, 50}, {40, 50}, {50, 50}, true};
    point.out.move(20, Angle(bend, Angle::Unit::degrees));
    return point;
}

TEST(SmoothSegPoint, AlignsUpTo140DegreesWithSmoothing35) {
    // 140 is exactly 140 here: a quarter of it equals the smoothing and still aligns.
    for (const double bend : {0.0, 30.0, 139.0, -139.0, 140.0, -140.0}) {
        ArtboardSegPoint point = bentPoint(bend);
        const ArtboardSegPoint before = point;
        smoothSegPoint(point, 35);
        // One line through the anchor, parallel to the old in-to-out line, distances kept.
        const double along = before.in.angleTo(before.out).degrees();
        EXPECT_NEAR(point.in.angleTo(point.anchor).degrees(), along, 1e-9) << bend;
        EXPECT_NEAR(point.anchor.angleTo(point.out).degrees(), along, 1e-9) << bend;
        EXPECT_NEAR(point.anchor.distanceTo(point.in), 10, 1e-9) << bend;
        EXPECT_NEAR(point.anchor.distanceTo(point.out), 20, 1e-9) << bend;
        EXPECT_EQ(point.anchor, before.anchor);
        EXPECT_FALSE(point.corner);
    }
}

TEST(SmoothSegPoint, LeavesSharperBendsAndRetractedPointsAlone) {
    ArtboardSegPoint sharp = bentPoint(141);
    ArtboardSegPoint halfRetracted = bentPoint(10);
    halfRetracted.in = halfRetracted.anchor;
    for (ArtboardSegPoint point : {sharp, halfRetracted, retracted({3, 4})}) {
        const ArtboardSegPoint before = point;
        smoothSegPoint(point, 35);
        EXPECT_EQ(point, before);
    }
}

}  // namespace
