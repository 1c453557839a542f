// The line tool end to end: the real module in the stand-in host, gestures in, document out.
#include <gtest/gtest.h>

#include <cmath>

#include "support/drawing_host.h"
#include "support/near.h"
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
        // Beyond the closing segment's end, so only the anchor could be hit.
        {"3.2 pixels from an anchor", {96.8, 100}, {96.8, 100}},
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
        EXPECT_TRUE(isNear(host.anchors(line).front(), c.start, 1e-9));
    }
}

TEST_F(LineTool, ChoosingItShowsTheCrosshair) {
    EXPECT_EQ(host.app().currentCursor(), 20);
    host.choose("Dunmaro");
    host.app().trackCursor({10, 10});
    ASSERT_EQ(host.app().currentCursor(), 230);
    host.choose("Orthavel");
    EXPECT_EQ(host.app().currentCursor(), 20);
}

TEST_F(LineTool, ADragIsHeldToTheNearestAxisKeepingItsLength) {
    host.gesture({{100, 300}, {150, 290}, {190, 280}, {190, 280}});
    const auto line = host.paths().back();
    const auto anchors = host.anchors(line);
    ASSERT_EQ(anchors.size(), 2u);
    const double length = std::hypot(90.0, 20.0);
    EXPECT_TRUE(isNear(
        anchors[1], {100 + length * std::cos(M_PI / 6), 300 - length * std::sin(M_PI / 6)}, 1e-6));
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
    EXPECT_TRUE(isNear(anchors[0], {100, 300}, 1e-9));
    EXPECT_TRUE(isNear(anchors[1], {186.6, 250}, 1e-9));
    EXPECT_TRUE(isNear(anchors[2], {186.6, 150}, 1e-9));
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

// The junction point goes only when the new line runs on in exactly the path's direction.
TEST_F(LineTool, AJoinDropsTheJunctionPointOnlyForAnExactContinuation) {
    const auto path = host.addPolyline({{100, 300}, {200, 300}});
    host.app().holdKeys(hostapi::modifierShift);
    host.gesture({{200, 300}, {300, 300.5}, {300, 300.5}});
    ASSERT_EQ(host.anchors(path).size(), 2u);
    EXPECT_TRUE(isNear(host.anchors(path)[1], {200 + std::hypot(100, 0.5), 300}, 1e-9));
    host.app().releaseKeys(hostapi::modifierShift);
    // Alt: a hair off the path's direction.
    host.app().holdKeys(hostapi::modifierAlt);
    host.gesture({{300, 300}, {350, 300}, {400, 300.5}, {400, 300.5}});
    ASSERT_EQ(host.anchors(path).size(), 3u);
    EXPECT_TRUE(isNear(host.anchors(path)[2], {400, 300.5}, 1e-9));
}

TEST_F(LineTool, KeepsALineOfTwoUnitsAndRemovesAShorterOne) {
    host.app().holdKeys(hostapi::modifierAlt);
    host.gesture({{100, 100}, {102, 100}, {102, 100}});
    ASSERT_EQ(host.paths().size(), 1u);
    EXPECT_TRUE(isNear(host.anchors(host.paths()[0])[1], {102, 100}, 1e-9));
    // 1.99 lies inside the 2-pixel square: no drag is delivered, the release point decides.
    host.gesture({{100, 200}, {101.99, 200}, {101.99, 200}});
    EXPECT_EQ(host.paths().size(), 1u);
    EXPECT_TRUE(host.selected().empty());
}

TEST_F(LineTool, AltEndsExactlyOnTheAnchorUnderTheCursor) {
    host.addPolyline({{300, 137.25}, {350, 160}});
    host.app().holdKeys(hostapi::modifierAlt);
    host.gesture({{100, 100}, {250, 120}, {301, 136.5}, {301, 136.5}});
    EXPECT_TRUE(isNear(host.anchors(host.paths().back())[1], {300, 137.25}, 1e-9));
    // 2.2 view pixels away (beyond the drag's 2) an anchor is not hit: the line ends at the cursor.
    host.addPolyline({{500, 400}, {550, 400}});
    host.gesture({{400, 300}, {450, 350}, {497.8, 400}, {497.8, 400}});
    EXPECT_TRUE(isNear(host.anchors(host.paths().back())[1], {497.8, 400}, 1e-9));
}

TEST_F(LineTool, AReleaseBackInsideTheTwoPixelSquareEndsWhereTheLastDragPutIt) {
    host.gesture({{100, 300}, {100, 250}, {100.5, 299.5}, {100.5, 299.5}});
    ASSERT_EQ(host.paths().size(), 1u);
    EXPECT_TRUE(isNear(host.anchors(host.paths()[0])[1], {100, 250}, 1e-9));
}

TEST_F(LineTool, EachDeliveredDragShowsTheLineSoFarAsAPreview) {
    host.app().mouseDown({100, 300});
    host.app().mouseDrag({100, 250});
    ASSERT_EQ(host.paths().size(), 1u);
    EXPECT_TRUE(isNear(host.anchors(host.paths()[0])[1], {100, 250}, 1e-9));
    host.app().mouseDrag({100, 200});
    ASSERT_EQ(host.paths().size(), 1u) << "the previous preview is gone";
    EXPECT_TRUE(isNear(host.anchors(host.paths()[0])[1], {100, 200}, 1e-9));
    host.app().mouseUp({100, 200});
}

TEST_F(LineTool, AClickWithoutADeliveredDragLeavesOneLineAndNoPreview) {
    host.gesture({{100, 300}, {101, 300}, {100, 200}});
    ASSERT_EQ(host.paths().size(), 1u);
    EXPECT_TRUE(isNear(host.anchors(host.paths()[0])[1], {100, 200}, 1e-9));
    // Previews of the drags are gone, and only the new line is selected.
    host.gesture({{300, 300}, {300, 250}, {300, 200}, {310, 150}, {300, 150}});
    EXPECT_EQ(host.paths().size(), 2u);
    EXPECT_EQ(host.selected().size(), 1u);
}

struct ShortJoinCase {
    const char* what;
    double zoom;
    Point mouseDown;
    Point drag;  // with Shift held
    std::vector<Point> joined;
};

// However short, a line after a delivered drag is joined (a drag is delivered from 2 view pixels
// on, a fraction of a unit at a high zoom).
TEST(LineToolShortDrag, IsJoinedHoweverShort) {
    const ShortJoinCase cases[] = {
        {"zoom 8, 12 view pixels up from the last anchor",
         8,
         {200, 300},
         {200, 298.5},
         {{100, 300}, {200, 300}, {200, 298.5}}},
        {"zoom 8, 12 view pixels up from the first anchor",
         8,
         {100, 300},
         {100, 298.5},
         {{200, 300}, {100, 300}, {100, 298.5}}},
        // Straight on: the junction point goes, the path ends 1.0 further on.
        {"zoom 4, a continuation of 1.0", 4, {200, 300}, {201, 300}, {{100, 300}, {201, 300}}},
    };
    for (const auto& c : cases) {
        DrawingHost host;
        host.choose("Orthavel");
        host.documents().setZoom(host.document(), c.zoom);
        const auto path = host.addPolyline({{100, 300}, {200, 300}});
        host.app().holdKeys(hostapi::modifierShift);
        host.gesture({c.mouseDown, c.drag, c.drag});
        ASSERT_EQ(host.paths(), std::vector<hostapi::ArtHandle>{path}) << c.what;
        const auto anchors = host.anchors(path);
        ASSERT_EQ(anchors.size(), c.joined.size()) << c.what;
        for (std::size_t i = 0; i < anchors.size(); ++i)
            EXPECT_TRUE(isNear(anchors[i], c.joined[i], 1e-9));
        EXPECT_EQ(host.selected(), std::vector<hostapi::ArtHandle>{path}) << c.what;
    }
}

struct RefusedJoinCase {
    const char* what;
    double zoom;
    std::uint32_t keys;
    Point drag;  // from the path's last anchor (200, 300); the new line ends there
};

// A turn of more than 155 degrees at the path's end is refused. The new line stays as it was
// made, however short: in the host's default style and not selected; the clicked path is selected
// and unchanged.
TEST(LineToolRefusedJoin, LeavesTheNewLineAsMadeAndSelectsThePath) {
    const double turn = 156.5 * M_PI / 180;
    const RefusedJoinCase cases[] = {
        {"straight back 50 units, Alt", 1, hostapi::modifierAlt, {150, 300}},
        {"straight back 1.5 units at zoom 8, Shift", 8, hostapi::modifierShift, {198.5, 300}},
        {"a turn of 156.5 degrees, Alt",
         1,
         hostapi::modifierAlt,
         {200 + 50 * std::cos(turn), 300 - 50 * std::sin(turn)}},
    };
    for (const auto& c : cases) {
        DrawingHost host;
        host.choose("Orthavel");
        host.documents().setZoom(host.document(), c.zoom);
        const auto path = host.addPolyline({{100, 300}, {200, 300}});
        host.app().holdKeys(c.keys);
        host.gesture({{200, 300}, c.drag, c.drag});

        const auto paths = host.paths();
        ASSERT_EQ(paths.size(), 2u) << c.what;
        ASSERT_EQ(paths.front(), path) << c.what;
        const auto line = paths.back();
        const auto anchors = host.anchors(line);
        ASSERT_EQ(anchors.size(), 2u) << c.what;
        EXPECT_TRUE(isNear(anchors[0], {200, 300}, 1e-9));
        EXPECT_TRUE(isNear(anchors[1], c.drag, 1e-9));
        const auto style = host.documents().pathStyle(line);
        const auto defaults = host.documents().defaultStyle();
        EXPECT_EQ(style.fill.paint, defaults.fill.paint) << c.what;
        EXPECT_EQ(style.stroke.width, defaults.stroke.width) << c.what;
        EXPECT_EQ(style.stroke.cap, defaults.stroke.cap) << c.what;
        EXPECT_EQ(style.stroke.join, defaults.stroke.join) << c.what;
        EXPECT_EQ(host.selected(), std::vector<hostapi::ArtHandle>{path}) << c.what;
        EXPECT_EQ(host.anchors(path).size(), 2u) << c.what;
    }
}

struct ClickCase {
    const char* what;
    std::vector<Point> gesture;  // none of its drags leaves the 2-pixel square
};

// A click that would join adds nothing: no new path, no duplicate anchor, and the clicked path is
// given back as it was (a click on its first anchor turned it around at mouse-down) and selected.
// The path is selected beforehand, so the whole document must come out unchanged.
TEST(LineToolClick, OnAnOpenPathsEndLeavesTheDocumentAsItWas) {
    const ClickCase cases[] = {
        {"a click on the first anchor", {{100, 300}, {100, 300}}},
        {"a click on the last anchor", {{200, 300}, {200, 300}}},
        {"the first anchor, drags inside the square", {{100, 300}, {101, 299}, {101.5, 300}}},
        {"the last anchor, drags inside the square", {{200, 300}, {199, 301}, {199, 301}}},
    };
    for (const auto& c : cases) {
        DrawingHost host;
        host.choose("Orthavel");
        // Curved and lopsided, so that a path left turned around shows.
        const auto path = host.addPath(
            {corner(100, 300), {{150, 280}, {140, 270}, {165, 290}, false}, corner(200, 300)},
            false);
        host.documents().selectArt(path, true);
        const auto before = host.documents().dump(host.document());
        host.gesture(c.gesture);
        EXPECT_EQ(host.documents().dump(host.document()), before) << c.what;
    }
}

// The host keeps what a tool changes at mouse-down: a mouse-up with no drag before it takes back
// nothing, so a clicked path turned around at mouse-down stays turned when no join follows.
TEST_F(LineTool, TheReversalMadeAtMouseDownSurvivesAMouseUpWithoutDrag) {
    const auto path = host.addPolyline({{100, 300}, {200, 300}});
    host.app().holdKeys(hostapi::modifierControl);
    host.gesture({{100, 300}, {100, 200}});
    ASSERT_EQ(host.paths().size(), 2u);
    EXPECT_TRUE(isNear(host.anchors(path)[0], {200, 300}, 1e-9));
    EXPECT_TRUE(isNear(host.anchors(path)[1], {100, 300}, 1e-9));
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
