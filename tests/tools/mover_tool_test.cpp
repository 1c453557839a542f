// The mover tool end to end: the real plug-in in the stand-in host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/drawing_host.h"
#include "support/near.h"

namespace {

using hostapi::Point;
using testing_support::corner;

// Each test of this fixture starts from a fresh DrawingHost with the mover already chosen, so
// cursor and gesture checks see the state right after choosing it.
class MoverTool : public testing::Test {
  protected:
    void SetUp() override { host.choose("Dunmaro"); }
    DrawingHost host;
};

// One run of the drag test: the modifier keys held through the gesture, and where the square's
// first anchor should end. That anchor starts at the origin, so this point is also the offset
// every anchor gets.
struct MoveCase {
    const char* what;
    std::uint32_t keys;
    Point moved;
    double tolerance;
};

// Each case gets its own host rather than the fixture's, so no case sees art or held keys left by
// another. The drag goes from (0,0) to (100,-10), a length of hypot(100,10) ≈ 100.50. With no keys
// the expected move keeps that length but turns it to 30 degrees, about (87.04, -50.25). Shift
// keeps it at 0 degrees, (100.50, 0), and Alt takes the drag exactly as it is.
TEST(MoverToolDrag, MovesTheSelectionAlongTheHeldDirectionByTheDragLength) {
    const double length = std::hypot(100.0, 10.0);
    const MoveCase cases[] = {
        {"nearest axis, 30 degrees", 0, {length * std::cos(M_PI / 6), -length / 2}, 1e-9},
        {"Alt: the drag itself", hostapi::modifierAlt, {100, -10}, 1e-9},
        {"Shift: 0 degrees", hostapi::modifierShift, {length, 0}, 1e-9},
    };
    for (const auto& c : cases) {
        DrawingHost fresh;
        fresh.choose("Dunmaro");
        const auto square = fresh.addPolyline({{0, 0}, {10, 0}, {10, 10}}, true);
        fresh.documents().selectArt(square, true);
        fresh.app().holdKeys(c.keys);
        // The first point is the press, the middle ones are drags and the last is the release,
        // here at the last drag point.
        fresh.gesture({{0, 0}, {50, -5}, {100, -10}, {100, -10}});
        EXPECT_TRUE(isNear(fresh.anchors(square)[0], c.moved, c.tolerance));
        // The third anchor starts at (10,10), so it must land at the first anchor's offset plus
        // (10,10), about (97.04, -40.25) in the first case: the square moves without changing
        // shape.
        EXPECT_TRUE(
            isNear(fresh.anchors(square)[2], {c.moved.x + 10, c.moved.y + 10}, c.tolerance));
    }
}

// Alt makes the move equal the drag from (5,5) to (35,45), an offset of (30,40). The rectangle is
// selected whole. The open path has only anchors 0 and 2 selected, so anchor 1 must stay exactly
// where it is, while anchor 2 moves from (200,100) to (230,140) and its in and out points move by
// the same offset.
TEST_F(MoverTool, MovesWholeObjectsAndOnlyTheSelectedAnchorsOfAPartlySelectedPath) {
    const auto rectangle = host.addPolyline({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true);
    const auto open = host.addPath(
        {corner(100, 100), corner(150, 100), {{200, 100}, {190, 90}, {210, 110}, false}}, false);
    const auto partial = host.addPolyline({{300, 300}, {350, 300}});
    host.documents().selectArt(rectangle, true);
    host.documents().setSegmentSelection(open, 0, hostapi::selectedAnchor);
    host.documents().setSegmentSelection(open, 2, hostapi::selectedAnchor);
    // Only control points of this one, not its anchors: it stays.
    host.documents().setSegmentSelection(partial, 0, hostapi::selectedIn | hostapi::selectedOut);
    host.documents().setSegmentSelection(partial, 1, hostapi::selectedIn);

    host.app().holdKeys(hostapi::modifierAlt);
    host.gesture({{5, 5}, {35, 45}, {35, 45}});

    EXPECT_TRUE(isNear(host.anchors(rectangle)[0], {30, 40}, 1e-12));
    const auto points = host.documents().segments(open, 0, 3);
    EXPECT_TRUE(isNear(points[0].anchor, {130, 140}, 1e-12));
    EXPECT_TRUE(isNear(points[1].anchor, {150, 100}, 0));
    EXPECT_TRUE(isNear(points[2].anchor, {230, 140}, 1e-12));
    EXPECT_TRUE(isNear(points[2].in, {220, 130}, 1e-12));
    EXPECT_TRUE(isNear(points[2].out, {240, 150}, 1e-12));
    // A tolerance of 0: with no anchor selected, not even a rounding change in this path is
    // accepted.
    EXPECT_TRUE(isNear(host.anchors(partial)[0], {300, 300}, 0));
    EXPECT_TRUE(isNear(host.anchors(partial)[1], {350, 300}, 0));
}

// A selected group is listed once and moves as a whole with its members; placed art, neither a
// path nor a group, moves as a whole too.
TEST_F(MoverTool, MovesASelectedGroupAndPlacedArtAsWholes) {
    // The group sits in the current layer and holds both paths. Only the group itself is selected,
    // yet both members must move by (30,40).
    const auto layer = host.documents().currentLayerGroup(host.document());
    const auto group = host.documents().addGroup(layer);
    const auto style = host.documents().defaultStyle();
    const auto first = host.documents().addPath(group, {corner(0, 0), corner(10, 0)}, false, style);
    const auto second = host.documents().addPath(
        group, {corner(0, 20), corner(10, 20), corner(10, 30)}, true, style);
    // Placed art has no anchors to read, so its new position is checked in the document dump: from
    // (100,100) by (30,40) to 130 140, with its 40 by 30 size kept.
    const auto placed = host.documents().addPlaced(layer, {100, 100}, 40, 30);
    host.documents().selectArt(group, true);
    host.documents().selectArt(placed, true);

    host.app().holdKeys(hostapi::modifierAlt);
    host.gesture({{0, 0}, {15, 20}, {30, 40}, {30, 40}});

    EXPECT_TRUE(isNear(host.anchors(first)[0], {30, 40}, 1e-12));
    EXPECT_TRUE(isNear(host.anchors(first)[1], {40, 40}, 1e-12));
    EXPECT_TRUE(isNear(host.anchors(second)[2], {40, 70}, 1e-12));
    EXPECT_NE(host.documents()
                  .dump(host.document())
                  .find("placed " + std::to_string(placed) + " at 130 140 size 40 30"),
              std::string::npos);
}

// The cursor is 20 right after choosing and 230 once the cursor moves. Choosing the tool again
// while it is already chosen brings 20 back.
TEST_F(MoverTool, ChoosingItShowsTheCrosshairUntilTheCursorMoves) {
    EXPECT_EQ(host.app().currentCursor(), 20);
    host.app().trackCursor({10, 10});
    EXPECT_EQ(host.app().currentCursor(), 230);
    host.choose("Dunmaro");  // chosen again
    EXPECT_EQ(host.app().currentCursor(), 20);
}

// With no document open the mover's gesture runs through and changes nothing.
TEST(MoverToolWithoutDocument, AGestureIsHandledWithoutError) {
    // A bare ModuleHost opens no document, so the tool is driven by raw mouse events instead of
    // DrawingHost::gesture. The last status must stay statusOk and no document may be created.
    ModuleHost bare;
    bare.loadLinked();
    bare.app().startUp();
    bare.app().selectTool("Dunmaro");
    bare.app().mouseDown({0, 0});
    bare.app().mouseDrag({50, -5});
    bare.app().mouseDrag({100, -10});
    bare.app().mouseUp({100, -10});
    EXPECT_EQ(bare.app().lastStatus(), hostapi::statusOk);
    EXPECT_EQ(bare.app().documents().documentCount(), 0);
    bare.app().shutDown();
}

// Press and release are one unit apart. The whole document dump must be unchanged, not only the
// square's anchors.
TEST_F(MoverTool, AClickMovesNothing) {
    const auto square = host.addPolyline({{0, 0}, {10, 0}, {10, 10}}, true);
    host.documents().selectArt(square, true);
    const auto before = host.documents().dump(host.document());
    host.gesture({{0, 0}, {1, 1}, {1, 1}});
    EXPECT_EQ(host.documents().dump(host.document()), before);
}

TEST_F(MoverTool, ShowsTheGuideLineFromTheSecondDragOnAndNeverAfterTheRelease) {
    const auto square = host.addPolyline({{0, 0}, {10, 0}, {10, 10}}, true);
    host.documents().selectArt(square, true);
    host.app().mouseDown({100, 100});
    EXPECT_EQ(host.app().currentCursor(), 140) << "the hollow arrow while the button is down";
    host.app().mouseDrag({150, 100});
    // Until a guide appears the square is the only path, so a guide shows up as a second entry in
    // paths().
    EXPECT_EQ(host.paths().size(), 1u) << "no guide at the first drag";
    host.app().mouseDrag({200, 90});
    const auto paths = host.paths();
    ASSERT_EQ(paths.size(), 2u);
    const auto guide = host.anchors(paths.back());
    // The guide is 14400 long and, as the next check shows, centred on the press point, so it runs
    // both ways from (100,100).
    EXPECT_NEAR(std::hypot(guide[1].x - guide[0].x, guide[1].y - guide[0].y), 14400, 1e-6);
    // Through the start, along the held direction (30 degrees for a drag to the right and a little
    // up).
    EXPECT_TRUE(isNear(Point{(guide[0].x + guide[1].x) / 2, (guide[0].y + guide[1].y) / 2},
                       {100, 100}, 1e-6));
    // Negating y turns this into the angle of guide[0] as seen from guide[1], with up as positive.
    // For the drag to (200,90) the expected direction is 30 degrees.
    EXPECT_NEAR(std::atan2(-(guide[0].y - guide[1].y), guide[0].x - guide[1].x), M_PI / 6, 1e-9);
    // The release at (200,100) is not the last drag point. Afterwards the square is the only path
    // left, so the guide has been removed.
    host.app().mouseUp({200, 100});
    EXPECT_EQ(host.paths(), std::vector<hostapi::ArtHandle>{square});
    // The crosshair until the cursor moves.
    EXPECT_EQ(host.app().currentCursor(), 20);
    host.app().trackCursor({210, 100});
    EXPECT_EQ(host.app().currentCursor(), 230);
}

// With no document open there is nothing to move; the gesture still runs through.
TEST(MoverToolWithoutADocument, AGestureMovesNothingAndFailsNothing) {
    // Same path as the test above, but with a single drag along the x axis.
    ModuleHost host;
    host.loadLinked();
    host.app().startUp();
    host.app().selectTool("Dunmaro");
    host.app().mouseDown({0, 0});
    host.app().mouseDrag({50, 0});
    host.app().mouseUp({50, 0});
    EXPECT_EQ(host.app().lastStatus(), hostapi::statusOk);
    EXPECT_EQ(host.app().documents().documentCount(), 0);
    host.app().shutDown();
}

}  // namespace
