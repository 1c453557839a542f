// The host's mouse gesture as the module meets it: the undo of the previous tool event takes back
// only what the module changed while handling it, the user cannot choose a tool, open a document
// or quit with the button down, and the anchor hit is strictly within the tolerance.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/failure.h"
#include "support/drawing_host.h"

namespace {

using hostapi::ArtHandle;
using hostapi::Point;

// --- What the user changes between two drags stays ----------------------------------------------

TEST(GestureUndo, APathMadeBetweenTwoDragsOfTheLineToolStays) {
    DrawingHost host;
    host.choose("Orthavel");
    host.app().mouseDown({100, 300});
    host.app().mouseDrag({150, 290});
    const ArtHandle made = host.addPolyline({{500, 500}, {520, 520}});
    host.app().mouseDrag({190, 280});
    host.app().mouseUp({190, 280});

    const auto paths = host.paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], made);
    const auto anchors = host.anchors(made);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[1].x, 520);
    EXPECT_EQ(host.anchors(paths[1]).size(), 2u);  // the line, once
}

TEST(GestureUndo, AZoomBetweenTwoDragsStays) {
    DrawingHost host;
    host.choose("Orthavel");
    host.app().mouseDown({100, 300});
    host.app().mouseDrag({150, 290});
    host.documents().setZoom(host.document(), 2);
    host.app().mouseDrag({190, 280});
    host.app().mouseUp({190, 280});
    EXPECT_EQ(host.documents().viewZoom(host.document()), 2);
    EXPECT_EQ(host.paths().size(), 1u);
}

// The mover's preview moved the square; the deselect between the drags stays, so the next drag
// moves nothing and the square ends where it was.
TEST(GestureUndo, ADeselectBetweenTwoDragsOfTheMoverStays) {
    DrawingHost host;
    host.choose("Dunmaro");
    const ArtHandle square = host.addPolyline({{0, 0}, {10, 0}, {10, 10}}, true);
    host.documents().selectArt(square, true);
    host.app().mouseDown({0, 0});
    host.app().mouseDrag({50, -5});
    ASSERT_NE(host.anchors(square)[0].x, 0);
    host.documents().deselectAll(host.document());
    host.app().mouseDrag({100, -10});
    host.app().mouseUp({100, -10});
    EXPECT_EQ(host.anchors(square)[0].x, 0);
    EXPECT_EQ(host.anchors(square)[0].y, 0);
    EXPECT_TRUE(host.selected().empty());
}

TEST(GestureUndo, ASelectionBetweenTwoDragsOfTheMoverIsMovedWithTheRest) {
    DrawingHost host;
    host.choose("Dunmaro");
    const ArtHandle square = host.addPolyline({{0, 0}, {10, 0}, {10, 10}}, true);
    const ArtHandle other = host.addPolyline({{200, 200}, {210, 200}});
    host.documents().selectArt(square, true);
    host.app().holdKeys(hostapi::modifierAlt);  // moves by the drag itself
    host.app().mouseDown({0, 0});
    host.app().mouseDrag({50, -5});
    host.documents().selectArt(other, true);
    host.app().mouseDrag({100, -10});
    host.app().mouseUp({100, -10});
    EXPECT_EQ(host.anchors(square)[0].x, 100);
    EXPECT_EQ(host.anchors(square)[0].y, -10);
    EXPECT_EQ(host.anchors(other)[0].x, 300);
    EXPECT_EQ(host.anchors(other)[0].y, 190);
    EXPECT_EQ(host.selected().size(), 2u);
}

// A drag the kit does not deliver (back inside the 2-pixel square) changes nothing: the next
// delivered drag still takes back the preview before it.
TEST(GestureUndo, ADragBackNearTheMouseDownLeavesNoPreviewBehind) {
    DrawingHost host;
    host.choose("Orthavel");
    host.gesture({{100, 300}, {150, 290}, {100.5, 300}, {190, 280}, {190, 280}});
    EXPECT_EQ(host.paths().size(), 1u);
}

// --- What the user cannot do with the button down ----------------------------------------------

struct Refusal {
    const char* name;
    std::function<void(DrawingHost&)> act;
    const char* text;
};

class MidGesture : public testing::TestWithParam<Refusal> {};

TEST_P(MidGesture, IsRefusedAndAllowedAgainAfterTheMouseUp) {
    DrawingHost host;
    host.choose("Orthavel");
    host.app().mouseDown({100, 300});
    host.app().mouseDrag({150, 290});
    try {
        GetParam().act(host);
        FAIL() << "refused nothing";
    } catch (const host::HostFailure& refused) {
        EXPECT_NE(std::string(refused.what()).find(GetParam().text), std::string::npos)
            << refused.what();
    }
    EXPECT_TRUE(host.app().mouseButtonDown());
    EXPECT_EQ(host.documents().documentCount(), 1);
    EXPECT_TRUE(host.app().started());
    host.app().mouseUp({190, 280});
    EXPECT_EQ(host.paths().size(), 1u);
    GetParam().act(host);
}

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, MidGesture,
    testing::Values(
        Refusal{"ChoosingATool", [](DrawingHost& h) { h.choose("Dunmaro"); },
                "the tool \"Dunmaro\" cannot be chosen while the mouse button is down"},
        Refusal{"ChoosingTheSameTool", [](DrawingHost& h) { h.choose("Orthavel"); },
                "the tool \"Orthavel\" cannot be chosen while the mouse button is down"},
        Refusal{"OpeningADocument", [](DrawingHost& h) { h.app().newDocument(100, 100); },
                "a document cannot be opened while the mouse button is down"},
        Refusal{"Quitting", [](DrawingHost& h) { h.app().shutDown(); },
                "the host cannot quit while the mouse button is down"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// --- The anchor hit, strictly within the tolerance ----------------------------------------------

// The line tool hit-tests its mouse-down with 3 view pixels: an open path's last anchor exactly
// that far away is not hit as an anchor, so the new line is not joined to the path; a little
// nearer, it is.
TEST(GestureHit, AnEndAnchorExactlyThreePixelsAwayIsNotJoined) {
    for (const double zoom : {1.0 / 32, 0.5, 1.0, 8.0, 64.0}) {
        for (const double pixels : {3.0, 2.75}) {
            DrawingHost host;
            host.choose("Orthavel");
            host.documents().setZoom(host.document(), zoom);
            host.addPolyline({{100, 100}, {200, 100}});
            const Point click{200 + pixels / zoom, 100};
            host.gesture({click, {click.x, 100 - 400 / zoom}, {click.x, 100 - 400 / zoom}});
            EXPECT_EQ(host.paths().size(), pixels < 3 ? 1u : 2u)
                << "zoom " << zoom << ", " << pixels << " pixels";
        }
    }
}

}  // namespace
