#include "hdi/core/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "support/value_printers.h"

namespace hdi::core {
namespace {

Angle deg(double value) {
    return Angle(value, Angle::Unit::degrees);
}

TEST(AngleUnits, DegreesGoInAndComeOutThroughTheFixedConstants) {
    EXPECT_EQ(deg(30).radians(), 30 * 0.017453292519943295);
    // Stored preference values depend on this exact read-back.
    EXPECT_EQ(deg(30).degrees(), 29.999999999999996);
    EXPECT_EQ(Angle(1.25, Angle::Unit::radians).radians(), 1.25);
    EXPECT_EQ(Angle::pi(), deg(180));
    EXPECT_EQ(Angle::zero(), Angle());

    Angle a = Angle::zero();
    a.setValue(90, Angle::Unit::degrees);
    EXPECT_EQ(a, deg(90));
}

TEST(AngleUnits, UnknownUnitCodeIsRejected) {
    EXPECT_THROW(Angle(1, static_cast<Angle::Unit>(3)), std::invalid_argument);
}

TEST(AngleArithmetic, WorksOnTheValue) {
    Angle a = deg(150);
    a -= Angle::pi();
    EXPECT_EQ(a.radians(), deg(150).radians() - deg(180).radians());
    a += Angle::pi();
    a *= 2;
    a /= 4;
    EXPECT_NEAR(a.degrees(), 75, 1e-12);
    EXPECT_NEAR((-(deg(10) + deg(20)) * 3 / 2 - deg(5)).degrees(), -50, 1e-12);
}

enum class Half { left, lower, right };

Angle folded(Angle v, Half half) {
    switch (half) {
        case Half::left:
            return v.foldedIntoLeftHalf();
        case Half::lower:
            return v.foldedIntoLowerHalf();
        case Half::right:
            return v.foldedIntoRightHalf();
    }
    return v;
}

TEST(AngleFold, LandsInItsClosedHalf) {
    const struct {
        double in;
        Half half;
        double out;
    } cases[] = {
        // The reversed default axes.
        {30, Half::left, 210},
        {90, Half::lower, 270},
        {150, Half::right, -30},
        // An axis inside its range, ends included, folds onto itself.
        {90, Half::left, 90},
        {0, Half::left, 180},
        {90, Half::right, 90},
        {180, Half::right, 0},
        {270, Half::left, 270},
        {-90, Half::lower, 270},
        {0, Half::lower, 180},
        {360, Half::lower, 360},
        {-30, Half::right, -30},
        {750, Half::left, 210},
        // Within 0.00001 radians (about 0.00057 degrees) of an end: that end.
        {90.0005, Half::left, 90},
        {89.9995, Half::left, 90},
        {269.9995, Half::left, 270},
        {90.0006, Half::left, 90.0006},
        {179.9995, Half::lower, 180},
        {-0.0005, Half::lower, 360},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(folded(deg(c.in), c.half).degrees(), c.out, 1e-9)
            << "folding " << c.in << " into half " << static_cast<int>(c.half);
    }
}

TEST(AngleFold, EndsAreExact) {
    EXPECT_EQ(deg(90).foldedIntoLeftHalf(), deg(90));
    EXPECT_EQ(deg(0).foldedIntoLeftHalf(), deg(180));
    EXPECT_EQ(deg(90.0005).foldedIntoLeftHalf(), deg(90));
    EXPECT_EQ(deg(180).foldedIntoRightHalf(), Angle::zero());
}

struct DifferenceCase {
    double a, b, expected;
};

TEST(AngleDifference, IsTheShortWayRound) {
    const DifferenceCase cases[] = {// A drag at 10 degrees against the six default candidates.
                                    {10, 30, 20},
                                    {10, 90, 80},
                                    {10, 150, 140},
                                    {10, 210, 160},
                                    {10, 270, 100},
                                    {10, -30, 40},
                                    // Across the seam and at the extremes.
                                    {350, 10, 20},
                                    {10, 350, 20},
                                    {-100, 270, 10},
                                    {0, 180, 180},
                                    {90, -90, 180},
                                    {720, 0, 0},
                                    {-540, 0, 180}};
    for (const auto& c : cases) {
        EXPECT_NEAR(deg(c.a).differenceTo(deg(c.b)).degrees(), c.expected, 1e-9)
            << c.a << " to " << c.b;
    }
}

TEST(AngleSnap, GoesToTheNearestMultipleOf45) {
    const DifferenceCase cases[] = {
        // Half-way goes toward 0; both ends of the circle give 180.
        {22.5, 0, 0},
        {-22.5, 0, 0},
        {22.6, 0, 45},
        {67.5, 0, 45},
        {-67.5, 0, -45},
        {112.5, 0, 90},
        {112.6, 0, 135},
        {157.5, 0, 135},
        {-157.5, 0, -135},
        {157.6, 0, 180},
        {-157.6, 0, 180},
        {180, 0, 180},
        {-180, 0, 180},
        {30, 0, 45},
        {-100, 0, -90},
        // Past a half-way mark by a hair goes on to the next multiple.
        {22.500000000000977, 0, 45},
        {-22.500000000000977, 0, -45},
        // Out of -180 .. 180 first; rounding while bringing it in must not cross a half-way mark.
        {382.5, 0, 0},
        {202.5, 0, -135},
        {-337.5, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(deg(c.a).snappedTo45().degrees(), deg(c.expected).degrees()) << c.a;
    }
    // A direction a little below 0 gives plain 0, not -0.
    EXPECT_FALSE(std::signbit(deg(-10).snappedTo45().radians()));
}

// Each half-way mark, in the turn from -180 to 180 and in the turns around it: the mark itself goes
// to the multiple nearer to 0, the next direction past it (one step of the radians value) to the
// other one.
TEST(AngleSnap, EveryDirectionPastAHalfWayMarkGoesToTheNextMultiple) {
    for (const double side : {1.0, -1.0}) {
        for (int k = 0; k < 4; ++k) {
            const double mark = side * (22.5 + 45 * k);
            const double nearer = side * 45 * k;
            const double farther = k == 3 ? 180 : side * 45 * (k + 1);
            for (int turns = -2; turns <= 2; ++turns) {
                const Angle at = deg(mark + 360 * turns);
                const Angle past(std::nextafter(at.radians(), side * HUGE_VAL),
                                 Angle::Unit::radians);
                EXPECT_EQ(at.snappedTo45(), deg(nearer)) << mark + 360 * turns;
                EXPECT_EQ(past.snappedTo45(), deg(farther)) << "past " << mark + 360 * turns;
            }
        }
    }
}

TEST(AngleNormalize, PositiveExcludes360AndSignedKeepsBothEnds) {
    const DifferenceCase positive[] = {{-30, 0, 330}, {360, 0, 0},  {730, 0, 10},
                                       {0, 0, 0},     {-360, 0, 0}, {359.5, 0, 359.5}};
    for (const auto& c : positive) {
        const double out = deg(c.a).normalizedPositive().degrees();
        EXPECT_NEAR(out, c.expected, 1e-9) << c.a;
        EXPECT_GE(out, 0);
    }
    const DifferenceCase signedCases[] = {{190, 0, -170},  {-190, 0, 170}, {180, 0, 180},
                                          {-180, 0, -180}, {540, 0, 180},  {-30, 0, -30}};
    for (const auto& c : signedCases) {
        EXPECT_NEAR(deg(c.a).normalizedSigned().degrees(), c.expected, 1e-9) << c.a;
    }
    EXPECT_FALSE(std::signbit(deg(-360).normalizedSigned().radians()));
}

TEST(AngleEqualsWithin, StrictToleranceAcrossTheSeamAndZeroMeansExact) {
    const Angle tight = deg(0.001);
    EXPECT_TRUE(deg(359.9995).equalsWithin(deg(0.0003), tight));
    EXPECT_TRUE(deg(0.0003).equalsWithin(deg(-0.0005), tight));
    EXPECT_FALSE(deg(10).equalsWithin(deg(10.002), tight));
    EXPECT_TRUE(deg(10).equalsWithin(deg(10.0005), tight));
    // A difference equal to the tolerance does not count.
    const Angle a(1.0, Angle::Unit::radians);
    EXPECT_FALSE(
        a.equalsWithin(Angle(1.5, Angle::Unit::radians), Angle(0.5, Angle::Unit::radians)));

    EXPECT_FALSE(deg(359.9995).equalsWithin(deg(0.0003), Angle::zero()));
    EXPECT_TRUE(deg(30).equalsWithin(deg(30), Angle::zero()));
    EXPECT_FALSE(deg(30).equalsWithin(Angle(deg(30).radians() + 1e-15, Angle::Unit::radians),
                                      Angle::zero()));
    // The same direction written two ways is exactly equal once both are in 0 .. 360.
    EXPECT_TRUE(deg(-180).equalsWithin(deg(180), Angle::zero()));
    EXPECT_TRUE(deg(0).equalsWithin(deg(360), Angle::zero()));
}

TEST(AngleEqualsWithin, NothingIsEqualWithinANegativeTolerance) {
    for (const Angle tolerance :
         {deg(-1), deg(-1e-300), Angle(std::nan(""), Angle::Unit::radians)}) {
        EXPECT_FALSE(deg(30).equalsWithin(deg(30), tolerance)) << tolerance.radians();
        EXPECT_FALSE(deg(0).equalsWithin(deg(360), tolerance)) << tolerance.radians();
    }
}

}  // namespace
}  // namespace hdi::core
