// The axis constraint of both tools' drags: which drawing direction a drag goes to, the two
// modifier alternatives and the end point that results.
#include "trevale/axis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hdi/core/angle.h"
#include "hdi/core/artboard_point.h"
#include "support/value_printers.h"
#include "trevale/globals.h"

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

namespace {

Angle degrees(double value) {
    return Angle(value, Angle::Unit::degrees);
}

// Every test starts and ends with fresh global state: isometric axes, no modifier held.
class AxisTest : public ::testing::Test {
  protected:
    void SetUp() override { theGlobals = mvGlobals(); }
    void TearDown() override { theGlobals = mvGlobals(); }

    static void setAxes(double z, double x) {
        theGlobals.zAxisAngle = degrees(z);
        theGlobals.xAxisAngle = degrees(x);
    }
};

struct SnapCase {
    double z, x;      // axes in degrees; Y stays 90
    double drag;      // direction of the drag, degrees
    double expected;  // drawing direction chosen, degrees as the candidate is built
};

TEST_F(AxisTest, SnapToAxisPicksTheNearestDrawingDirection) {
    const SnapCase cases[] = {
        // Default axes: one drag for each of the six candidates, in their order.
        {30, 150, 10, 30},
        {30, 150, 50, 30},
        {30, 150, 100, 90},
        {30, 150, 160, 150},
        {30, 150, 200, 210},
        {30, 150, -100, 270},
        {30, 150, -20, -30},
        {30, 150, -90, 270},
        {30, 150, 90, 90},
        // Z = 0 with X = 180 (the dialog's lower ends): the candidates are 0, 90, 180, 180, 270
        // and 0, so every drag goes to a right angle.
        {0, 180, 10, 0},
        {0, 180, 80, 90},
        {0, 180, 175, 180},
        {0, 180, 260, 270},
        {0, 180, -10, 0},
        // Z = 0 alone: Z reversed is 180, nearer than X at 150.
        {0, 150, 175, 180},
        // An exact tie (45 is as far from Z = 0 as from Y = 90): the lower index, Z, wins.
        {0, 150, 45, 0},
        // X = 180 alone: X reversed is 0, nearer than Z at 30.
        {30, 180, 5, 0},
        // Z = 90: candidates 0, 1 and 3 are all 90; 250 goes to Y reversed.
        {90, 150, 250, 270},
        {90, 150, 100, 90},
        // X = 90: X and X reversed are both 90.
        {30, 90, 80, 90},
    };
    for (const SnapCase& c : cases) {
        setAxes(c.z, c.x);
        EXPECT_NEAR(snapToAxis(degrees(c.drag)).degrees(), c.expected, 1e-9)
            << "Z " << c.z << ", X " << c.x << ", drag " << c.drag;
    }
}

// The reversed candidates at the ends of the dialog's ranges fold onto themselves (90) or turn
// round (0, 180); several of these cannot be told apart through the snapped result alone.
TEST_F(AxisTest, ReversedCandidatesAtTheEndsOfTheDialogRanges) {
    EXPECT_NEAR(degrees(0).foldedIntoLeftHalf().degrees(), 180, 1e-9);    // Z = 0
    EXPECT_NEAR(degrees(90).foldedIntoLeftHalf().degrees(), 90, 1e-9);    // Z = 90
    EXPECT_NEAR(degrees(90).foldedIntoRightHalf().degrees(), 90, 1e-9);   // X = 90
    EXPECT_NEAR(degrees(180).foldedIntoRightHalf().degrees(), 0, 1e-9);   // X = 180
    EXPECT_NEAR(degrees(90).foldedIntoLowerHalf().degrees(), 270, 1e-9);  // Y
}

TEST_F(AxisTest, ShiftHoldsToMultiplesOf45WithHalfWayTowardZero) {
    const struct {
        double drag, expected;
    } cases[] = {
        {22.5, 0},    {67.5, 45},    {112.5, 90},    {157.5, 135}, {-22.5, 0},
        {-67.5, -45}, {-112.5, -90}, {-157.5, -135}, {157.6, 180}, {-157.6, 180},
        {-180, 180},  {180, 180},    {22.6, 45},     {-22.6, -45}, {10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(degrees(c.drag).snappedTo45().degrees(), c.expected, 1e-9) << c.drag;
    }
}

TEST_F(AxisTest, ModifierKeysChooseTheConstraint) {
    const ArtboardPoint start(10, 20);
    const ArtboardPoint current(110, -10);  // about 16.7 degrees: Z by the axes, 0 by Shift
    const double free = start.angleTo(current).degrees();
    const struct {
        bool shift, alt;
        double expected;
    } cases[] = {
        {false, false, 30},
        {true, false, 0},
        {false, true, free},
        {true, true, 0},  // Shift wins over Alt
    };
    for (const auto& c : cases) {
        theGlobals.shiftDown = c.shift;
        theGlobals.altDown = c.alt;
        EXPECT_NEAR(constrainedDirection(start, current).degrees(), c.expected, 1e-9)
            << "shift " << c.shift << ", alt " << c.alt;
    }
}

TEST_F(AxisTest, AltEndsAtTheCursor) {
    theGlobals.altDown = true;
    const ArtboardPoint end = constrainedEndPoint({10, 20}, {37, -12});
    EXPECT_NEAR(end.x, 37, 1e-9);
    EXPECT_NEAR(end.y, -12, 1e-9);
}

TEST_F(AxisTest, EndPointKeepsTheDragLength) {
    const ArtboardPoint start(200, 300);
    ArtboardPoint current = start;
    current.move(100, degrees(40));
    const ArtboardPoint end = constrainedEndPoint(start, current);
    // On the 30-degree axis at distance 100 (y grows downward), not the cursor's projection.
    EXPECT_NEAR(end.x, 200 + 100 * std::cos(30 * hdi::core::degreesToRadians), 1e-9);
    EXPECT_NEAR(end.y, 300 - 100 * std::sin(30 * hdi::core::degreesToRadians), 1e-9);
    EXPECT_NEAR(start.distanceTo(end), 100, 1e-9);
}

TEST_F(AxisTest, NoDragEndsAtTheStartWhateverTheModifiers) {
    const ArtboardPoint start(5, 7);
    for (const bool shift : {false, true}) {
        for (const bool alt : {false, true}) {
            theGlobals.shiftDown = shift;
            theGlobals.altDown = alt;
            EXPECT_EQ(constrainedEndPoint(start, start), start);
        }
    }
}

TEST_F(AxisTest, CompanionViewSetsTheAxesAsGiven) {
    theGlobals.yAxisAngle = degrees(80);
    theGlobals.cadTools.viewZAngle = 35;
    theGlobals.cadTools.viewXAngle = 145;
    applyCadToolsAxes();
    EXPECT_EQ(theGlobals.zAxisAngle, degrees(35));
    EXPECT_EQ(theGlobals.xAxisAngle, degrees(35));  // 180 - 145
    EXPECT_EQ(theGlobals.yAxisAngle, degrees(90));
}

TEST_F(AxisTest, ResetGivesTheIsometricDefaultsNotThePreferences) {
    setAxes(45, 120);
    theGlobals.yAxisAngle = degrees(80);
    resetDefaultAxes();
    EXPECT_EQ(theGlobals.zAxisAngle, degrees(30));
    EXPECT_EQ(theGlobals.xAxisAngle, degrees(150));
    EXPECT_EQ(theGlobals.yAxisAngle, degrees(90));
}

}  // namespace
