#include "hdi/core/artboard_point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/value_printers.h"

namespace hdi::core {
namespace {

Angle deg(double value) {
    return Angle(value, Angle::Unit::degrees);
}

TEST(ArtboardPointAngleTo, IsCounterClockwiseWithYDown) {
    const ArtboardPoint p{10, 20};
    const struct {
        ArtboardPoint to;
        double degrees;
    } cases[] = {{{20, 20}, 0},  {{10, 10}, 90},  {{10, 30}, -90}, {{0, 20}, -180},
                 {{20, 10}, 45}, {{0, 30}, -135}, {{10, 20}, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(p.angleTo(c.to).degrees(), c.degrees, 1e-12) << c.to.x << "," << c.to.y;
    }
    EXPECT_FALSE(std::signbit(p.angleTo(p).radians()));
    EXPECT_FALSE(std::signbit(p.angleTo({20, 20}).radians()));
}

TEST(ArtboardPointDistance, IsEuclidean) {
    EXPECT_EQ(ArtboardPoint(1, 2).distanceTo({4, -2}), 5);
    EXPECT_EQ(ArtboardPoint(1, 2).distanceTo({1, 2}), 0);
}

TEST(ArtboardPointMove, AxisAlignedMovesStayExact) {
    const struct {
        double distance, degrees, x, y;
    } cases[] = {{100, 90, 10, -80},  {100, 0, 110, 20},   {100, 180, -90, 20},
                 {100, -90, 10, 120}, {100, 270, 10, 120}, {-50, 0, -40, 20}};
    for (const auto& c : cases) {
        ArtboardPoint p{10, 20};
        p.move(c.distance, deg(c.degrees));
        EXPECT_EQ(p, ArtboardPoint(c.x, c.y)) << c.distance << " along " << c.degrees;
    }
}

TEST(ArtboardPointMove, FollowsTheDirection) {
    ArtboardPoint p{10, 20};
    p.move(100, deg(30));
    EXPECT_NEAR(p.x, 10 + 50 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(p.y, -30, 1e-12);
    EXPECT_NEAR(ArtboardPoint(10, 20).angleTo(p).degrees(), 30, 1e-12);
}

TEST(ArtboardPointRotate, TurnsCounterClockwiseOnScreen) {
    const struct {
        ArtboardPoint point, origin;
        double degrees;
        ArtboardPoint expected;
    } cases[] = {{{1, 0}, {0, 0}, 90, {0, -1}}, {{1, 0}, {0, 0}, 180, {-1, 0}},
                 {{1, 0}, {0, 0}, -90, {0, 1}}, {{5, 3}, {2, 1}, 180, {-1, -1}},
                 {{5, 3}, {2, 1}, 90, {4, -2}}, {{5, 3}, {2, 1}, 360, {5, 3}}};
    for (const auto& c : cases) {
        ArtboardPoint p = c.point;
        p.rotate(c.origin, deg(c.degrees));
        EXPECT_EQ(p, c.expected) << c.degrees;
    }

    ArtboardPoint p{3, 0};
    p.rotate({0, 0}, deg(30));
    EXPECT_NEAR(p.x, 1.5 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(p.y, -1.5, 1e-12);
}

TEST(ArtboardPointEqualsWithin, IsStrictPerCoordinateAndZeroMeansExact) {
    const ArtboardPoint p{1, 2};
    EXPECT_TRUE(p.equalsWithin({1.4, 1.6}, 0.5));
    EXPECT_FALSE(p.equalsWithin({1.5, 2}, 0.5));  // the difference equals the tolerance
    EXPECT_FALSE(p.equalsWithin({1, 2.5}, 0.5));
    EXPECT_FALSE(p.equalsWithin({1, 2.6}, 0.5));
    EXPECT_TRUE(p.equalsWithin({1, 2}, 0));
    EXPECT_FALSE(p.equalsWithin({1, 2 + 1e-15}, 0));
}

TEST(ArtboardPointEqualsWithin, NothingIsEqualWithinANegativeTolerance) {
    const ArtboardPoint p{1, 2};
    for (const double tolerance : {-0.5, -1e-300, std::nan("")}) {
        EXPECT_FALSE(p.equalsWithin(p, tolerance)) << tolerance;
    }
}

TEST(ArtboardPointArithmetic, WorksPerCoordinate) {
    ArtboardPoint p{1, 2};
    p += {3, 4};
    EXPECT_EQ(p, ArtboardPoint(4, 6));
    p -= {1, 1};
    EXPECT_EQ(p, ArtboardPoint(3, 5));
    EXPECT_EQ((p + ArtboardPoint(1, 1)) / 2, ArtboardPoint(2, 3));
    EXPECT_EQ(p * 2 - ArtboardPoint(6, 0), ArtboardPoint(0, 10));
}

}  // namespace
}  // namespace hdi::core
