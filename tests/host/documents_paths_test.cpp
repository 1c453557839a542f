#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "documents_fixture.h"
#include "support/near.h"

namespace host::testing {
namespace {

using hostapi::SegPoint;

TEST_F(DocumentTest, ReversePathSwapsOrderInOutAndTheirSelection) {
    const std::vector<SegPoint> points = {{{0, 0}, {-1, 0}, {1, 0}, true},
                                          {{10, 0}, {9, 1}, {11, 1}, false},
                                          {{20, 0}, {19, 2}, {21, 2}, false}};
    const auto p = docs.addPath(layer, points, true, docs.defaultStyle());
    docs.setSegmentSelection(p, 0, hostapi::selectedAnchor | hostapi::selectedIn);
    docs.setSegmentSelection(p, 2, hostapi::selectedOut);
    docs.reversePath(p);

    const std::vector<SegPoint> reversed = docs.segments(p, 0, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        const SegPoint& was = points[2 - i];
        EXPECT_TRUE(isNear(reversed[i].anchor, was.anchor, 0)) << i;
        EXPECT_TRUE(isNear(reversed[i].in, was.out, 0)) << i;
        EXPECT_TRUE(isNear(reversed[i].out, was.in, 0)) << i;
        EXPECT_EQ(reversed[i].corner, was.corner) << i;
    }
    EXPECT_EQ(docs.segmentSelection(p, 0), hostapi::selectedIn);
    EXPECT_EQ(docs.segmentSelection(p, 1), 0);
    EXPECT_EQ(docs.segmentSelection(p, 2), hostapi::selectedAnchor | hostapi::selectedOut);
    EXPECT_TRUE(docs.isClosed(p));
}

TEST_F(DocumentTest, SegmentCountGrowsWithPlainPointsAndShrinksFromTheEnd) {
    const auto p = path({{1, 1}, {2, 2}, {3, 3}});
    docs.selectArt(p, true);
    docs.setSegmentCount(p, 5);
    const std::vector<SegPoint> grown = docs.segments(p, 0, 5);
    EXPECT_TRUE(isNear(grown[2].anchor, {3, 3}, 0));
    EXPECT_TRUE(isNear(grown[4].anchor, {0, 0}, 0));
    EXPECT_TRUE(isNear(grown[4].in, {0, 0}, 0));
    EXPECT_TRUE(isNear(grown[4].out, {0, 0}, 0));
    EXPECT_FALSE(grown[4].corner);
    EXPECT_EQ(docs.segmentSelection(p, 4), 0);

    docs.setSegmentCount(p, 2);
    EXPECT_EQ(docs.segmentCount(p), 2);
    EXPECT_TRUE(isNear(docs.segments(p, 1, 1)[0].anchor, {2, 2}, 0));
}

TEST_F(DocumentTest, DeleteSegmentsRemovesARangeWithItsSelection) {
    const auto p = path({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    docs.setSegmentSelection(p, 3, hostapi::selectedAnchor);
    docs.deleteSegments(p, 1, 2);
    const std::vector<SegPoint> left = docs.segments(p, 0, 2);
    EXPECT_TRUE(isNear(left[0].anchor, {0, 0}, 0));
    EXPECT_TRUE(isNear(left[1].anchor, {3, 3}, 0));
    EXPECT_EQ(docs.segmentSelection(p, 1), hostapi::selectedAnchor);
}

TEST_F(DocumentTest, SetSegmentsOverwritesInPlaceAndKeepsSelection) {
    const auto p = path({{0, 0}, {1, 1}, {2, 2}});
    docs.setSegmentSelection(p, 1, hostapi::selectedAnchor);
    docs.setSegments(p, 1, polyline({{5, 5}, {6, 6}}));
    EXPECT_TRUE(isNear(docs.segments(p, 2, 1)[0].anchor, {6, 6}, 0));
    EXPECT_EQ(docs.segmentSelection(p, 1), hostapi::selectedAnchor);
    EXPECT_EQ(docs.segmentCount(p), 3);
}

// Only a selected anchor makes a point selected: a point of which only a control point is
// selected is neither read nor written.
TEST_F(DocumentTest, SelectedSegmentsAreThePointsWithASelectedAnchorInPathOrder) {
    const auto p = path({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    docs.setSegmentSelection(p, 1, hostapi::selectedIn | hostapi::selectedOut);
    docs.setSegmentSelection(p, 2, hostapi::selectedAnchor);
    docs.setSegmentSelection(p, 3, hostapi::selectedAnchor | hostapi::selectedIn);
    std::vector<SegPoint> selected = polyline({{9, 9}, {9, 9}, {9, 9}});  // replaced
    docs.selectedSegments(p, selected);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_TRUE(isNear(selected[0].anchor, {20, 0}, 0));
    EXPECT_TRUE(isNear(selected[1].anchor, {30, 0}, 0));

    const SegPoint moved2 = {{21, 1}, {20, 2}, {22, 2}, false};
    const SegPoint moved3 = {{31, 1}, {30, 2}, {32, 2}, true};
    docs.setSelectedSegments(p, {moved2, moved3});
    const std::vector<SegPoint> after = docs.segments(p, 0, 4);
    EXPECT_TRUE(isNear(after[0].anchor, {0, 0}, 0));
    EXPECT_TRUE(isNear(after[1].anchor, {10, 0}, 0));
    EXPECT_TRUE(isNear(after[2].anchor, moved2.anchor, 0));
    EXPECT_TRUE(isNear(after[2].in, moved2.in, 0));
    EXPECT_TRUE(isNear(after[2].out, moved2.out, 0));
    EXPECT_FALSE(after[2].corner);
    EXPECT_TRUE(isNear(after[3].anchor, moved3.anchor, 0));
    EXPECT_TRUE(isNear(after[3].out, moved3.out, 0));
    // The selection stays as it was.
    EXPECT_EQ(docs.segmentSelection(p, 1), hostapi::selectedIn | hostapi::selectedOut);
    EXPECT_EQ(docs.segmentSelection(p, 2), hostapi::selectedAnchor);
}

TEST_F(DocumentTest, SelectedSegmentsWriteExactlyAsManyFinitePoints) {
    const auto p = path({{0, 0}, {10, 0}, {20, 0}});
    docs.setSegmentSelection(p, 0, hostapi::selectedAnchor);
    docs.setSegmentSelection(p, 2, hostapi::selectedAnchor);
    const std::string before = docs.dump(doc);
    EXPECT_EQ(misuseText([&] {
                  docs.setSelectedSegments(p, polyline({{1, 1}}));
              }),
              "PathSuite::setSelectedSegments: 1 points were given for the 2 selected anchors of "
              "object 1");
    EXPECT_NE(misuseText([&] {
                  docs.setSelectedSegments(p, polyline({{1, 1}, {2, 2}, {3, 3}}));
              }).find("3 points were given for the 2"),
              std::string::npos);
    std::vector<SegPoint> infinite = polyline({{1, 1}, {2, 2}});
    infinite[1].out.y = std::numeric_limits<double>::infinity();
    EXPECT_NE(misuseText([&] { docs.setSelectedSegments(p, infinite); }).find("point 1 has"),
              std::string::npos);
    std::vector<SegPoint> read;
    EXPECT_NE(misuseText([&] { docs.selectedSegments(layer, read); }).find("is not a path"),
              std::string::npos);
    EXPECT_EQ(docs.dump(doc), before);
}

// A path without a selected anchor takes no points and keeps no before-image: undoing the event
// leaves alone what changed it outside the recording.
TEST_F(DocumentTest, SelectedSegmentsOfAPathWithoutSelectedAnchorsChangeNothing) {
    const auto p = path({{0, 0}, {10, 0}});
    docs.setSegmentSelection(p, 1, hostapi::selectedOut);
    std::vector<SegPoint> selected = polyline({{9, 9}});
    docs.selectedSegments(p, selected);
    EXPECT_TRUE(selected.empty());
    docs.startRecording();
    docs.setSelectedSegments(p, {});
    docs.stopRecording();
    const std::string before = docs.dump(doc);
    docs.startRecording();
    docs.setSelectedSegments(p, {});
    docs.rollBack();
    EXPECT_EQ(docs.dump(doc), before);
}

}  // namespace
}  // namespace host::testing
