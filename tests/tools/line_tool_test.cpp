// The line tool end to end: the real module in the stand-in host, gestures in, document out.
#include <gtest/gtest.h>

#include <cmath>

#include "support/drawing_host.h"
#include "trevale/globals.h"

namespace {

using hostapi::Point;
using testing_support::corner;

constexpr hostapi::ArtHandle none = 0;

class LineTool : public testing::Test {
  protected:
    void SetUp() override { host.choose("Orthavel"); }

    // The one path that was not there before the gesture; none when there is no new path.
    hostapi::ArtHandle newPathAfter(const std::vector<hostapi::ArtHandle>& before) {
        hostapi::ArtHandle found = none;
        for (const auto path : host.paths()) {
            if (std::find(before.begin(), before.end(), path) == before.end()) {
                EXPECT_EQ(found, none) << "more than one new path";
                found = path;
            }
        }
        return found;
    }

    DrawingHost host;
};

void expectNear(Point actual, Point expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct StartCase {
    const char* what;
    Point mouseDown;
    Point start;  // where the line must begin
};

TEST_F(LineTool, StartsOnTheAnchorOrSegmentNearTheClickOrAtTheClick) {
    const StartCase cases[] = {
        {"within 3 pixels of an anchor", {102, 101}, {100, 100}},
        {"near a segment, no anchor", {150, 102}, {150, 100}},
        {"on empty canvas", {400, 400}, {400, 400}},
    };
    host.addPolyline({{100, 100}, {200, 100}, {200, 200}}, true);  // closed: never joined
    for (const auto& c : cases) {
        const auto before = host.paths();
        // Alt: the line ends at the cursor, so only the start is under test.
        host.app().holdKeys(hostapi::modifierAlt);
        host.gesture({c.mouseDown,
                      {c.mouseDown.x + 10, c.mouseDown.y + 40},
                      {c.mouseDown.x + 10, c.mouseDown.y + 40}});
        host.app().releaseKeys(hostapi::modifierAlt);
        const auto line = newPathAfter(before);
        ASSERT_NE(line, none) << c.what;
        expectNear(host.anchors(line).front(), c.start);
    }
}

TEST_F(LineTool, ADragIsHeldToTheNearestAxisKeepingItsLength) {
    host.gesture({{100, 300}, {150, 290}, {190, 280}, {190, 280}});
    const auto line = host.paths().back();
    const auto anchors = host.anchors(line);
    ASSERT_EQ(anchors.size(), 2u);
    const double length = std::hypot(90.0, 20.0);
    expectNear(anchors[1], {100 + length * std::cos(M_PI / 6), 300 - length * std::sin(M_PI / 6)},
               1e-6);
    // The new line carries the line style and is the one selected object.
    const auto style = host.documents().pathStyle(line);
    EXPECT_FALSE(style.fill.paint);
    EXPECT_EQ(style.stroke.width, 0.5);
    EXPECT_EQ(style.stroke.cap, hostapi::LineCap::round);
    EXPECT_EQ(style.stroke.join, hostapi::LineJoin::round);
    EXPECT_EQ(host.selected(), std::vector<hostapi::ArtHandle>{line});
}

TEST_F(LineTool, AClickOnTheFirstAnchorJoinsThroughItFromTheFormerLastAnchor) {
    const auto path = host.addPolyline({{186.6, 250}, {100, 300}});
    host.gesture({{186.6, 250}, {186.6, 200}, {186.6, 150}, {186.6, 150}});
    ASSERT_EQ(host.paths(), std::vector<hostapi::ArtHandle>{path});
    const auto anchors = host.anchors(path);
    ASSERT_EQ(anchors.size(), 3u);
    expectNear(anchors[0], {100, 300});
    expectNear(anchors[1], {186.6, 250});
    expectNear(anchors[2], {186.6, 150});
}

TEST_F(LineTool, NeverJoinsWhereTheClickWasNotOnAnOpenPathsEnd) {
    const auto open = host.addPolyline({{100, 100}, {200, 100}, {300, 100}});
    const auto closed = host.addPolyline({{100, 400}, {200, 400}, {200, 500}}, true);
    const Point clicks[] = {
        {200, 100},  // a middle anchor
        {250, 100},  // a segment
        {100, 400},  // an anchor of a closed path
        {500, 300},  // empty canvas
    };
    for (const auto& click : clicks) {
        // A gesture on the open path's end first (Control: drawn, not joined), so that the
        // tool's join state must not carry over.
        host.app().holdKeys(hostapi::modifierControl);
        host.gesture({{300, 100}, {300, 60}, {300, 60}});
        host.app().releaseKeys(hostapi::modifierControl);
        const auto before = host.paths();
        const auto beforeAnchors = host.anchors(open).size();
        host.gesture({click, {click.x, click.y - 50}, {click.x, click.y - 50}});
        EXPECT_NE(newPathAfter(before), none) << click.x << "," << click.y;
        EXPECT_EQ(host.anchors(open).size(), beforeAnchors);
        EXPECT_EQ(host.anchors(closed).size(), 3u);
    }
}

TEST_F(LineTool, KeepsALineOfTwoUnitsAndRemovesAShorterOne) {
    host.app().holdKeys(hostapi::modifierAlt);
    host.gesture({{100, 100}, {102, 100}, {102, 100}});
    ASSERT_EQ(host.paths().size(), 1u);
    expectNear(host.anchors(host.paths()[0])[1], {102, 100});
    // 1.99 lies inside the 2-pixel square: no drag is delivered, the release point decides.
    host.gesture({{100, 200}, {101.99, 200}, {101.99, 200}});
    EXPECT_EQ(host.paths().size(), 1u);
    EXPECT_TRUE(host.selected().empty());
}

TEST_F(LineTool, AltEndsExactlyOnTheAnchorUnderTheCursor) {
    host.addPolyline({{300, 137.25}, {350, 160}});
    host.app().holdKeys(hostapi::modifierAlt);
    host.gesture({{100, 100}, {250, 120}, {301, 136.5}, {301, 136.5}});
    expectNear(host.anchors(host.paths().back())[1], {300, 137.25});
}

TEST_F(LineTool, AReleaseBackInsideTheTwoPixelSquareEndsWhereTheLastDragPutIt) {
    host.gesture({{100, 300}, {100, 250}, {100.5, 299.5}, {100.5, 299.5}});
    ASSERT_EQ(host.paths().size(), 1u);
    expectNear(host.anchors(host.paths()[0])[1], {100, 250});
}

TEST_F(LineTool, AClickWithoutADeliveredDragLeavesOneLineAndNoPreview) {
    host.gesture({{100, 300}, {101, 300}, {100, 200}});
    ASSERT_EQ(host.paths().size(), 1u);
    expectNear(host.anchors(host.paths()[0])[1], {100, 200});
    // Previews of the drags are gone, and only the new line is selected.
    host.gesture({{300, 300}, {300, 250}, {300, 200}, {310, 150}, {300, 150}});
    EXPECT_EQ(host.paths().size(), 2u);
    EXPECT_EQ(host.selected().size(), 1u);
}

TEST_F(LineTool, AJoinRefusedForItsTurnLeavesTheNewLineUnstyledAndSelectsThePath) {
    const auto path = host.addPolyline({{100, 300}, {200, 300}});
    // Straight back along the path's last segment: a turn of 180 degrees.
    host.app().holdKeys(hostapi::modifierAlt);
    host.gesture({{200, 300}, {150, 300}, {150, 300}});
    ASSERT_EQ(host.paths().size(), 2u);
    const auto line = host.paths().back();
    EXPECT_EQ(host.documents().pathStyle(line).stroke.width,
              host.documents().defaultStyle().stroke.width);
    EXPECT_EQ(host.selected(), std::vector<hostapi::ArtHandle>{path});
}

// A click without a real drag on an open path's end would join a zero-length line and leave a
// duplicate anchor: the line goes and the path stays as it was, selected.
TEST(LineToolClick, OnAnOpenPathsEndLeavesThePathAsItWas) {
    const hostapi::Point ends[] = {{100, 300}, {200, 300}};
    for (const auto& end : ends) {
        DrawingHost fresh;
        fresh.choose("Orthavel");
        const auto path = fresh.addPolyline({{100, 300}, {200, 300}});
        const auto before = fresh.documents().dump(fresh.document());
        fresh.gesture({end, end});
        EXPECT_EQ(fresh.paths(), std::vector<hostapi::ArtHandle>{path});
        const auto anchors = fresh.anchors(path);
        ASSERT_EQ(anchors.size(), 2u);
        expectNear(anchors[0], {100, 300});
        expectNear(anchors[1], {200, 300});
        EXPECT_EQ(fresh.selected(), std::vector<hostapi::ArtHandle>{path});
    }
}

// The host keeps what a tool changes at mouse-down: a mouse-up with no drag before it takes back
// nothing, so a clicked path turned around at mouse-down stays turned when no join follows.
TEST_F(LineTool, TheReversalMadeAtMouseDownSurvivesAMouseUpWithoutDrag) {
    const auto path = host.addPolyline({{100, 300}, {200, 300}});
    host.app().holdKeys(hostapi::modifierControl);
    host.gesture({{100, 300}, {100, 200}});
    ASSERT_EQ(host.paths().size(), 2u);
    expectNear(host.anchors(path)[0], {200, 300});
    expectNear(host.anchors(path)[1], {100, 300});
}

struct JoinCase {
    bool autoConcat;
    bool control;
    bool joins;
};

class LineToolJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(LineToolJoin, JoinsByTheSettingUnlessControlInvertsIt) {
    const JoinCase c = GetParam();
    DrawingHost host;
    host.choose("Orthavel");
    theGlobals.autoConcat = c.autoConcat;
    const auto path = host.addPolyline({{100, 300}, {186.6, 250}});
    if (c.control) host.app().holdKeys(hostapi::modifierControl);
    host.gesture({{186.6, 250}, {186.6, 200}, {186.6, 150}, {186.6, 150}});
    host.app().releaseKeys(hostapi::modifierControl);

    if (c.joins) {
        ASSERT_EQ(host.paths(), std::vector<hostapi::ArtHandle>{path});
        EXPECT_EQ(host.anchors(path).size(), 3u);
        EXPECT_EQ(host.selected(), std::vector<hostapi::ArtHandle>{path});
    } else {
        ASSERT_EQ(host.paths().size(), 2u);
        EXPECT_EQ(host.anchors(path).size(), 2u);
        EXPECT_EQ(host.selected(), std::vector<hostapi::ArtHandle>{host.paths().back()});
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(AutoConcatAndControl, LineToolJoin,
                         testing::Values(JoinCase{true, false, true}, JoinCase{true, true, false},
                                         JoinCase{false, false, false},
                                         JoinCase{false, true, true}));
