#include <gtest/gtest.h>

#include "documents_fixture.h"

namespace host::testing {
namespace {

using hostapi::SegPoint;

bool same(hostapi::Point a, hostapi::Point b) {
    return a.x == b.x && a.y == b.y;
}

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
        EXPECT_TRUE(same(reversed[i].anchor, was.anchor)) << i;
        EXPECT_TRUE(same(reversed[i].in, was.out)) << i;
        EXPECT_TRUE(same(reversed[i].out, was.in)) << i;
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
    EXPECT_TRUE(same(grown[2].anchor, {3, 3}));
    EXPECT_TRUE(same(grown[4].anchor, {0, 0}) && same(grown[4].in, {0, 0}) &&
                same(grown[4].out, {0, 0}));
    EXPECT_FALSE(grown[4].corner);
    EXPECT_EQ(docs.segmentSelection(p, 4), 0);

    docs.setSegmentCount(p, 2);
    EXPECT_EQ(docs.segmentCount(p), 2);
    EXPECT_TRUE(same(docs.segments(p, 1, 1)[0].anchor, {2, 2}));
}

TEST_F(DocumentTest, DeleteSegmentsRemovesARangeWithItsSelection) {
    const auto p = path({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    docs.setSegmentSelection(p, 3, hostapi::selectedAnchor);
    docs.deleteSegments(p, 1, 2);
    const std::vector<SegPoint> left = docs.segments(p, 0, 2);
    EXPECT_TRUE(same(left[0].anchor, {0, 0}));
    EXPECT_TRUE(same(left[1].anchor, {3, 3}));
    EXPECT_EQ(docs.segmentSelection(p, 1), hostapi::selectedAnchor);
}

TEST_F(DocumentTest, SetSegmentsOverwritesInPlaceAndKeepsSelection) {
    const auto p = path({{0, 0}, {1, 1}, {2, 2}});
    docs.setSegmentSelection(p, 1, hostapi::selectedAnchor);
    docs.setSegments(p, 1, polyline({{5, 5}, {6, 6}}));
    EXPECT_TRUE(same(docs.segments(p, 2, 1)[0].anchor, {6, 6}));
    EXPECT_EQ(docs.segmentSelection(p, 1), hostapi::selectedAnchor);
    EXPECT_EQ(docs.segmentCount(p), 3);
}

}  // namespace
}  // namespace host::testing
