// Where the host draws the line: how deep groups nest, how far art moves, and how a misuse names
// art so that a session's author finds it.
#include <gtest/gtest.h>

#include <vector>

#include "documents_fixture.h"

namespace host::testing {
namespace {

using hostapi::ArtHandle;
using hostapi::ArtKind;
using hostapi::PaintOrder;

constexpr int deepest = 100;  // groups nest at most this deep

// A chain of groups levels deep on the layer; returns them outermost first.
std::vector<ArtHandle> nest(Documents& docs, ArtHandle layer, int levels) {
    std::vector<ArtHandle> groups;
    ArtHandle parent = layer;
    for (int i = 0; i < levels; ++i) groups.push_back(parent = docs.addGroup(parent));
    return groups;
}

TEST_F(DocumentTest, GroupsNestAsDeepAsTheLimitAndNoDeeper) {
    const auto groups = nest(docs, layer, deepest);
    // Art that is not a group still goes into the innermost group.
    docs.addPath(groups.back(), polyline({{0, 0}, {1, 1}}), false, docs.defaultStyle());
    docs.newArt(ArtKind::placed, PaintOrder::insideOnTop, groups.back());
    const std::string before = docs.dump(doc);

    EXPECT_EQ(misuseText([&] { docs.addGroup(groups.back()); }),
              "addGroup: groups would nest 101 deep (at most 100)");
    EXPECT_EQ(
        misuseText([&] { docs.newArt(ArtKind::group, PaintOrder::insideOnBottom, groups.back()); }),
        "ArtSuite::newArt: groups would nest 101 deep (at most 100)");
    // A group of two levels moved into the 99th group would reach 101.
    const ArtHandle pair = docs.addGroup(layer);
    docs.addGroup(pair);
    const std::string withPair = docs.dump(doc);
    EXPECT_EQ(
        misuseText([&] { docs.reorderArt(pair, PaintOrder::insideOnTop, groups[deepest - 2]); }),
        "ArtSuite::reorderArt: groups would nest 101 deep (at most 100)");
    EXPECT_EQ(docs.dump(doc), withPair);
    // One level higher it fits.
    docs.reorderArt(pair, PaintOrder::insideOnTop, groups[deepest - 3]);
    // Beside the innermost group is as deep as the innermost group.
    docs.newArt(ArtKind::group, PaintOrder::above, groups.back());
    EXPECT_NE(docs.dump(doc), before);
}

TEST_F(DocumentTest, ADeepChainMovedOnTheLayerStaysMovable) {
    // The whole chain moved about on its layer keeps its depth.
    const auto groups = nest(docs, layer, deepest);
    const ArtHandle top = path({{0, 0}, {1, 1}});
    docs.reorderArt(groups.front(), PaintOrder::above, top);
    docs.translateArt(groups.front(), 5, 5);
    docs.disposeArt(groups.front());
    EXPECT_EQ(docs.artInPaintOrder(doc).size(), 1u);
}

TEST_F(DocumentTest, AMoveThatWouldOverflowChangesNothing) {
    // The path comes first in the group and would move fine; the placed art behind it would not.
    const ArtHandle group = docs.addGroup(layer);
    docs.addPath(group, polyline({{0, 0}, {10, 0}}), false, docs.defaultStyle());
    docs.addPlaced(group, {-1.7e308, 0}, 1, 1);
    const std::string before = docs.dump(doc);
    EXPECT_EQ(misuseText([&] { docs.translateArt(group, -1.7e308, 0); }),
              "ArtSuite::translateArt: moving object 1 would take a coordinate past the largest "
              "finite number");
    EXPECT_EQ(docs.dump(doc), before);
    // A path where the mover would leave it: near the largest number, moved on.
    const ArtHandle far = path({{1.7e308, 0}, {1.7e308, 1.7e308}});
    const std::string withFar = docs.dump(doc);
    EXPECT_EQ(misuseText([&] { docs.translateArt(far, 0, 1.7e308); }),
              "ArtSuite::translateArt: moving object 4 would take a coordinate past the largest "
              "finite number");
    EXPECT_EQ(docs.dump(doc), withFar);
    docs.translateArt(far, -1.7e308, -1.7e308);  // back towards the origin is fine
}

TEST_F(DocumentTest, MisusesNameArtByTheSessionsObjectNumbers) {
    // Bottom to top, a group before its members, every layer counted: 1 path, 2 group, 3 and 4 its
    // paths, 5 a path on a second layer.
    path({{0, 0}, {1, 1}});
    const ArtHandle group = docs.addGroup(layer);
    const auto inner = [&] {
        return docs.addPath(group, polyline({{0, 0}, {1, 1}}), false, docs.defaultStyle());
    };
    const ArtHandle third = inner();
    const ArtHandle fourth = inner();
    const ArtHandle upper = docs.addLayer(doc, "Upper");
    const ArtHandle fifth = docs.addPath(upper, polyline({{0, 0}}), false, docs.defaultStyle());
    const struct {
        ArtHandle art;
        const char* text;
    } cases[] = {
        {third,
         "PathSuite::segmentSelection: point 9 does not lie within the 2 points of object 3"},
        {fourth,
         "PathSuite::segmentSelection: point 9 does not lie within the 2 points of object 4"},
        {fifth,
         "PathSuite::segmentSelection: point 9 does not lie within the 1 points of object 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(misuseText([&] { docs.segmentSelection(c.art, 9); }), c.text);
    }
    EXPECT_EQ(misuseText([&] { docs.isClosed(group); }),
              "PathSuite::isClosed: object 2 is not a path");
    EXPECT_EQ(misuseText([&] { docs.disposeArt(upper); }),
              "ArtSuite::disposeArt: the group of layer \"Upper\" goes only with its layer");
}

}  // namespace
}  // namespace host::testing
