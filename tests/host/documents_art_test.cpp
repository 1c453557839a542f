/*
 * Checks the art tree that Documents keeps for each document: new documents and layers, new paths
 * and their default style, where new or reordered art lands in paint order, disposal, translation
 * and the misuse checks. Each test starts from the DocumentTest fixture, an 800 by 600 document
 * whose one layer group is held in layer. Results are read back through dump, artInPaintOrder or
 * hitTest. In the dump text, each nesting level adds two spaces of indent, so several tests
 * compare the whole tree as one string. Every misuse case also requires that the failing call
 * leaves the dump unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "documents_fixture.h"

namespace host::testing {
namespace {

using hostapi::ArtHandle;
using hostapi::ArtKind;
using hostapi::PaintOrder;

// The dump names the layer group by its handle. A second document becomes current and gets a layer
// group of its own.
TEST_F(DocumentTest, NewDocumentHasOneEmptyLayerAndBecomesCurrent) {
    EXPECT_EQ(docs.currentDocument(), doc);
    EXPECT_EQ(docs.documentCount(), 1);
    EXPECT_EQ(docs.viewZoom(doc), 1.0);
    EXPECT_EQ(docs.artKind(layer), ArtKind::group);
    EXPECT_EQ(docs.dump(doc),
              "document 1 size 800 600 zoom 1 current\n"
              "layer 0 \"Layer 1\" current\n"
              "  group " +
                  std::to_string(layer) + "\n");

    const hostapi::DocumentHandle second = docs.newDocument(100, 100);
    EXPECT_EQ(docs.currentDocument(), second);
    EXPECT_EQ(docs.documentCount(), 2);
    EXPECT_NE(docs.currentLayerGroup(second), layer);
}

TEST_F(DocumentTest, AddLayerPutsANewCurrentLayerOnTop) {
    // A new layer becomes the current one, so newPath puts its path there. The fixture's path
    // helper still adds to the bottom layer's group, and hitTest returns the top path where both
    // lie.
    const ArtHandle top = docs.addLayer(doc, "Top");
    EXPECT_EQ(docs.currentLayerGroup(doc), top);
    const ArtHandle made = docs.newPath(doc, polyline({{0, 0}, {10, 0}}));
    // The new path sits in the top layer: it is the one hit where both lie.
    path({{0, 0}, {10, 0}});  // in the bottom layer
    EXPECT_EQ(docs.hitTest(doc, {5, 0}, hostapi::hitSegments, 1).art, made);
}

TEST_F(DocumentTest, NewPathIsOpenWithTheDefaultStyleOnTopOfTheCurrentLayer) {
    const ArtHandle below = path({{0, 0}, {10, 10}});
    // newPath places its path above "below" in paint order and leaves it open, with one segment
    // per point (three here).
    const ArtHandle made = docs.newPath(doc, polyline({{0, 0}, {10, 10}, {20, 0}}));
    EXPECT_EQ(docs.artKind(made), ArtKind::path);
    EXPECT_FALSE(docs.isClosed(made));
    EXPECT_EQ(docs.segmentCount(made), 3);
    EXPECT_EQ(docs.artInPaintOrder(doc), (std::vector<ArtHandle>{below, made}));
    // The default style: fill gray 0, stroke gray 1, width 1, miter limit 4, no dashes.
    const hostapi::PathStyle style = docs.pathStyle(made);
    EXPECT_EQ(style.fill.color.gray, 0.0);
    EXPECT_EQ(style.stroke.color.gray, 1.0);
    EXPECT_EQ(style.stroke.width, 1.0);
    EXPECT_EQ(style.stroke.miterLimit, 4.0);
    EXPECT_TRUE(style.stroke.dashes.empty());
}

// New art (a group, handle 5) placed relative to placed art a (2) or to a group (3) that holds
// placed art b (4), in a layer whose group is 1.
struct OrderCase {
    // Where the new group goes relative to the reference.
    PaintOrder order;
    // True picks group 3 as the reference, false picks placed art a (2).
    bool relativeToGroup;
    // The expected dump lines after the layer's group line: four spaces of indent mark a member of
    // the layer group, six spaces a member of group 3.
    std::string tree;
};

class NewArtOrder : public DocumentTest, public ::testing::WithParamInterface<OrderCase> {};

// Handles follow creation order in a fresh fixture: layer group 1, a 2, group 3, its placed art 4.
// So the group made by newArt must be 5.
TEST_P(NewArtOrder, PlacesNewArtRelativeToItsReference) {
    const ArtHandle a = docs.addPlaced(layer, {0, 0}, 1, 1);
    const ArtHandle group = docs.addGroup(layer);
    docs.addPlaced(group, {0, 0}, 2, 2);
    EXPECT_EQ(docs.newArt(ArtKind::group, GetParam().order, GetParam().relativeToGroup ? group : a),
              5u);
    EXPECT_EQ(docs.dump(doc), std::string("document 1 size 800 600 zoom 1 current\n"
                                          "layer 0 \"Layer 1\" current\n"
                                          "  group 1\n") +
                                  GetParam().tree);
}

constexpr const char* placedA = "    placed 2 at 0 0 size 1 1 selected 0\n";
constexpr const char* placedB = "      placed 4 at 0 0 size 2 2 selected 0\n";

// The dump lists art bottom up, so art placed above shows later. Above a, group 5 follows a
// directly. Below a, it comes first. Above group 3, it comes after the group and all its members.
// With insideOnTop, it is the last member of group 3; with insideOnBottom, the first.
INSTANTIATE_TEST_SUITE_P(
    PaintOrders, NewArtOrder,
    ::testing::Values(
        OrderCase{PaintOrder::above, false,
                  (std::string(placedA) + "    group 5\n    group 3\n" + placedB)},
        OrderCase{PaintOrder::below, false,
                  (std::string("    group 5\n") + placedA + "    group 3\n" + placedB)},
        OrderCase{PaintOrder::above, true,
                  (std::string(placedA) + "    group 3\n" + placedB + "    group 5\n")},
        OrderCase{PaintOrder::insideOnTop, true,
                  (std::string(placedA) + "    group 3\n" + placedB + "      group 5\n")},
        OrderCase{PaintOrder::insideOnBottom, true,
                  (std::string(placedA) + "    group 3\n      group 5\n" + placedB)}));

TEST_F(DocumentTest, PlacedArtMayHaveNoSize) {
    // Zero width and height are accepted, while a negative size is a misuse (see
    // PlacedArtOfNegativeHeight).
    const ArtHandle placed = docs.addPlaced(layer, {5, 5}, 0, 0);
    EXPECT_EQ(docs.artKind(placed), ArtKind::placed);
    EXPECT_NE(docs.dump(doc).find("placed 2 at 5 5 size 0 0"), std::string::npos) << docs.dump(doc);
}

TEST_F(DocumentTest, ArtInPaintOrderListsEveryArtBottomUpAGroupBeforeItsMembers) {
    const ArtHandle a = path({{0, 0}});
    const ArtHandle group = docs.addGroup(layer);
    const ArtHandle b = docs.addPlaced(group, {0, 0}, 1, 1);
    const ArtHandle c = docs.addPath(docs.addLayer(doc, "Top"), {}, false, docs.defaultStyle());
    // The list runs bottom up across layers, with a group before its members, and it leaves out
    // the layer groups themselves. c has no points and is still listed.
    EXPECT_EQ(docs.artInPaintOrder(doc), (std::vector<ArtHandle>{a, group, b, c}));
}

TEST_F(DocumentTest, ReorderMovesArtAndRefusesToPutItInsideItself) {
    const ArtHandle a = path({{0, 0}, {10, 0}});
    const ArtHandle group = docs.addGroup(layer);
    const ArtHandle inner = docs.addGroup(group);
    // Moving a into the inner group keeps it hittable there.
    docs.reorderArt(a, PaintOrder::insideOnTop, inner);
    EXPECT_EQ(docs.hitTest(doc, {5, 0}, hostapi::hitSegments, 1).art, a);
    const std::string before = docs.dump(doc);
    // Putting a group inside its own inner group must throw a Misuse mentioning "lies inside it",
    // and the dump must stay as before.
    EXPECT_NE(misuseText([&] {
                  docs.reorderArt(group, PaintOrder::insideOnTop, inner);
              }).find("lies inside it"),
              std::string::npos);
    EXPECT_EQ(docs.dump(doc), before);
}

TEST_F(DocumentTest, DisposeRemovesTheArtWithItsMembersAndHandlesAreNeverReused) {
    const ArtHandle group = docs.addGroup(layer);
    const ArtHandle member = docs.addPath(group, polyline({{0, 0}}), false, docs.defaultStyle());
    // Disposing a group also disposes its members.
    docs.disposeArt(group);
    EXPECT_FALSE(docs.artExists(group));
    EXPECT_FALSE(docs.artExists(member));
    const ArtHandle next = path({{0, 0}});
    // Handles keep counting up after a dispose. Those of a second document, its layer group first
    // and then its path, come from the same counter.
    EXPECT_GT(next, member);
    // Another document draws from the same counter.
    const hostapi::DocumentHandle other = docs.newDocument(10, 10);
    EXPECT_GT(docs.newPath(other, {}), docs.currentLayerGroup(other));
    EXPECT_GT(docs.currentLayerGroup(other), next);
}

TEST_F(DocumentTest, TranslateMovesEveryPointOfEveryMember) {
    const ArtHandle group = docs.addGroup(layer);
    std::vector<hostapi::SegPoint> points = {{{1, 2}, {0, 1}, {3, 4}, false}};
    const ArtHandle p = docs.addPath(group, points, false, docs.defaultStyle());
    const ArtHandle placed = docs.addPlaced(group, {5, 6}, 10, 20);
    // dx and dy move each path point's anchor, in handle and out handle, and the placed art's
    // position, while its size is kept. For example, anchor (1,2) goes to (11,1), in (0,1) to
    // (10,0), out (3,4) to (13,3), and placed (5,6) to (15,5).
    docs.translateArt(group, 10, -1);
    const hostapi::SegPoint moved = docs.segments(p, 0, 1)[0];
    EXPECT_EQ(moved.anchor.x, 11);
    EXPECT_EQ(moved.anchor.y, 1);
    EXPECT_EQ(moved.in.x, 10);
    EXPECT_EQ(moved.in.y, 0);
    EXPECT_EQ(moved.out.x, 13);
    EXPECT_EQ(moved.out.y, 3);
    EXPECT_NE(docs.dump(doc).find("placed " + std::to_string(placed) + " at 15 5 size 10 20"),
              std::string::npos);
}

// Each check names the operation and the rule; nothing changes when one fires.
struct Drawing {
    Documents& docs;
    hostapi::DocumentHandle doc;
    ArtHandle path;  // three points
    ArtHandle group;
};

// A test name, the call that must throw, and a part of the message it must contain.
struct MisuseCase {
    const char* name;
    void (*call)(Drawing&);
    const char* text;
};

// No art in this fixture gets a handle this high.
constexpr ArtHandle nowhere = 999;

// The messages count objects bottom up, leaving out layer groups, so the drawing's path is object
// 1 and its group object 2, even though their handles are 2 and 3.
const MisuseCase misuseCases[] = {
    {"UnknownArt", [](Drawing& d) { d.docs.setSegments(nowhere, 0, {}); },
     "setSegments: art 999 names no art"},
    {"ZeroArt", [](Drawing& d) { d.docs.artKind(0); }, "artKind: art 0 names no art"},
    {"PathCallOnGroup", [](Drawing& d) { d.docs.segmentCount(d.group); },
     "segmentCount: object 2 is not a path"},
    {"SetSegmentsPastTheEnd",
     [](Drawing& d) {
         // Two points written from index 2 would cover points 2 to 4 (2 + 2), past the path's
         // three points. Deleting 3 from index 1 below likewise reaches 4.
         d.docs.setSegments(d.path, 2, polyline({{0, 0}, {1, 1}}));
     },
     "setSegments: points 2 to 4"},
    {"NegativeFirst", [](Drawing& d) { d.docs.segmentsView(d.path, -1, 1); },
     "segmentsView: points -1"},
    {"DeletePastTheEnd", [](Drawing& d) { d.docs.deleteSegments(d.path, 1, 3); },
     "deleteSegments: points 1 to 4"},
    {"NegativeCount", [](Drawing& d) { d.docs.setSegmentCount(d.path, -1); },
     "setSegmentCount: count -1 is negative"},
    {"IndexOutOfRange", [](Drawing& d) { d.docs.segmentSelection(d.path, 3); },
     "segmentSelection: point 3 does not lie within the 3 points of object 1"},
    {"TooManyPoints",
     [](Drawing& d) { d.docs.newPath(d.doc, std::vector<hostapi::SegPoint>(32768)); },
     "newPath: 32768 points do not fit a path"},
    {"NotFinite", [](Drawing& d) { d.docs.translateArt(d.path, NAN, 0); },
     "translateArt: dx must be a finite number"},
    {"UnknownDocument", [](Drawing& d) { d.docs.viewZoom(42); },
     "viewZoom: document 42 names no open document"},
    {"DocumentWithoutWidth", [](Drawing& d) { d.docs.newDocument(0, 100); },
     "newDocument: width and height must be > 0"},
    {"DocumentHeightNotANumber", [](Drawing& d) { d.docs.newDocument(100, NAN); },
     "newDocument: height must be a finite number"},
    {"PlacedArtOfNegativeHeight",
     [](Drawing& d) {
         // A negative height is refused, though a zero size is allowed.
         d.docs.addPlaced(d.group, {0, 0}, 0, -1);
     },
     "addPlaced: width and height must be >= 0"},
    {"ZoomNotPositive", [](Drawing& d) { d.docs.setZoom(d.doc, 0); }, "setZoom: zoom 0"},
    // A real host's range is 1/32 to 640: a zoom that tiny would make the hit tolerance infinite.
    {"ZoomFarBelowTheRange", [](Drawing& d) { d.docs.setZoom(d.doc, 1e-320); },
     "setZoom: zoom 1e-320 lies outside the range a host offers, 1/32 to 640"},
    {"ZoomJustBelowTheRange",
     [](Drawing& d) { d.docs.setZoom(d.doc, std::nextafter(1.0 / 32, 0.0)); },
     "setZoom: zoom 0.031249999999999997 lies outside"},
    {"ZoomJustAboveTheRange",
     [](Drawing& d) { d.docs.setZoom(d.doc, std::nextafter(640.0, 1000.0)); },
     "setZoom: zoom 640.0000000000001 lies outside"},
    {"ZoomNotANumber", [](Drawing& d) { d.docs.setZoom(d.doc, NAN); }, "setZoom: zoom nan"},
    {"ZoomInfinite", [](Drawing& d) { d.docs.setZoom(d.doc, INFINITY); }, "setZoom: zoom inf"},
    {"InsideAPath",
     [](Drawing& d) { d.docs.newArt(ArtKind::path, PaintOrder::insideOnTop, d.path); },
     "newArt: object 1 is not a group"},
    {"AboveALayer",
     [](Drawing& d) {
         // The reference is a layer's own group, so no art can be placed above it.
         d.docs.newArt(ArtKind::path, PaintOrder::above, d.docs.currentLayerGroup(d.doc));
     },
     "newArt: the reference is the group of layer \"Layer 1\": nothing goes above"},
    {"DisposeALayer", [](Drawing& d) { d.docs.disposeArt(d.docs.currentLayerGroup(d.doc)); },
     "disposeArt: the group of layer \"Layer 1\" goes only with its layer"},
    {"SelectionBits", [](Drawing& d) { d.docs.setSegmentSelection(d.path, 0, 8); },
     "setSegmentSelection: bits 8"},
    {"UnknownHitRequest",
     [](Drawing& d) {
         // A request value of 2 is refused.
         d.docs.hitTest(d.doc, {0, 0}, 2, 1);
     },
     "hitTest: request 2"},
    {"StartRecordingTwice",
     [](Drawing& d) {
         d.docs.startRecording();
         // The second start is refused while the first recording is still running, and the dump
         // stays the same.
         d.docs.startRecording();
     },
     "startRecording: a recording is already running"},
};

class MisuseChecks : public DocumentTest, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(MisuseChecks, NameTheOperationAndTheRule) {
    // The path gets handle 2 with three points and the group handle 3, both in the layer. The dump
    // taken next shows that the failing call changed nothing.
    Drawing drawing{docs, doc, path({{0, 0}, {10, 0}, {20, 0}}), docs.addGroup(layer)};
    const std::string before = docs.dump(doc);
    // misuseText records a failure when the call throws no Misuse.
    const std::string text = misuseText([&] { GetParam().call(drawing); });
    EXPECT_NE(text.find(GetParam().text), std::string::npos) << text;
    EXPECT_EQ(docs.dump(doc), before);
}

// Each instance takes its case's name as its test name.
INSTANTIATE_TEST_SUITE_P(Rules, MisuseChecks, ::testing::ValuesIn(misuseCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace host::testing
