/*
 * Tests the path-editing calls of the documents fixture: reversing a path, growing and shrinking
 * its point count, deleting and overwriting ranges of points, and moving the points whose anchor
 * is selected. Each test builds a path, sets per-point selection bits, calls one editing method,
 * then reads points back with segments(path, first, count) and compares them exactly through
 * isNear with tolerance 0. The move tests also compare the whole document dump before and after
 * refused calls, so a refused move must leave every point and every selection bit as it was, both
 * outside and inside a recording.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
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
    // Reversal maps index i to 2 - i and swaps each point's in and out, for coordinates and for
    // selection bits alike: point 0 had anchor and in selected and ends at index 2 with anchor and
    // out; point 2 had out and ends at index 0 with in.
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
    // Growing from 3 to 5 keeps the first three points and appends points at the origin with no
    // control offsets, not corners and unselected, even though selectArt had selected the whole
    // path.
    docs.setSegmentCount(p, 5);
    const std::vector<SegPoint> grown = docs.segments(p, 0, 5);
    EXPECT_TRUE(isNear(grown[2].anchor, {3, 3}, 0));
    EXPECT_TRUE(isNear(grown[4].anchor, {0, 0}, 0));
    EXPECT_TRUE(isNear(grown[4].in, {0, 0}, 0));
    EXPECT_TRUE(isNear(grown[4].out, {0, 0}, 0));
    EXPECT_FALSE(grown[4].corner);
    EXPECT_EQ(docs.segmentSelection(p, 4), 0);

    // Shrinking drops points from the end, so index 1 still holds the second original point, (2,
    // 2).
    docs.setSegmentCount(p, 2);
    EXPECT_EQ(docs.segmentCount(p), 2);
    EXPECT_TRUE(isNear(docs.segments(p, 1, 1)[0].anchor, {2, 2}, 0));
}

TEST_F(DocumentTest, DeleteSegmentsRemovesARangeWithItsSelection) {
    const auto p = path({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    docs.setSegmentSelection(p, 3, hostapi::selectedAnchor);
    // The arguments are a start index and a count: points 1 and 2 go, and the former point 3 moves
    // to index 1 together with its selected anchor.
    docs.deleteSegments(p, 1, 2);
    const std::vector<SegPoint> left = docs.segments(p, 0, 2);
    EXPECT_TRUE(isNear(left[0].anchor, {0, 0}, 0));
    EXPECT_TRUE(isNear(left[1].anchor, {3, 3}, 0));
    EXPECT_EQ(docs.segmentSelection(p, 1), hostapi::selectedAnchor);
}

TEST_F(DocumentTest, SetSegmentsOverwritesInPlaceAndKeepsSelection) {
    const auto p = path({{0, 0}, {1, 1}, {2, 2}});
    docs.setSegmentSelection(p, 1, hostapi::selectedAnchor);
    // Two points written from index 1 replace indices 1 and 2; the count stays 3 and the selection
    // bits are not touched.
    docs.setSegments(p, 1, polyline({{5, 5}, {6, 6}}));
    EXPECT_TRUE(isNear(docs.segments(p, 2, 1)[0].anchor, {6, 6}, 0));
    EXPECT_EQ(docs.segmentSelection(p, 1), hostapi::selectedAnchor);
    EXPECT_EQ(docs.segmentCount(p), 3);
}

// Only a selected anchor makes a point move, with both of its control points; a point of which
// only a control point is selected stays, and so does every number of a point that stays, even a
// negative zero.
TEST_F(DocumentTest, MovingSelectedSegmentsMovesThePointsWithASelectedAnchor) {
    const auto p = path({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    docs.setSegments(p, 0,
                     {{{-0.0, 5}, {-0.0, -0.0}, {1, 2}, false},
                      {{10, 0}, {9, 1}, {11, -1}, false},
                      {{20, 0}, {19, 1}, {21, -1}, false},
                      {{30, 0}, {30, 0}, {30, 0}, true}});
    docs.setSegmentSelection(p, 1, hostapi::selectedIn | hostapi::selectedOut);
    docs.setSegmentSelection(p, 2, hostapi::selectedAnchor);
    docs.setSegmentSelection(p, 3, hostapi::selectedAnchor | hostapi::selectedIn);
    const std::vector<SegPoint> before = docs.segments(p, 0, 4);

    docs.moveSelectedSegments(p, {1.5, -2});
    const std::vector<SegPoint> after = docs.segments(p, 0, 4);
    for (int i : {0, 1}) {
        // A byte comparison up to and including corner, unlike ==, tells -0.0 from +0.0, so any
        // rewrite of a point that stays, even to an equal value, would fail here.
        EXPECT_EQ(std::memcmp(&after[i], &before[i], offsetof(SegPoint, corner) + 1), 0)
            << "point " << i;
    }
    EXPECT_TRUE(std::signbit(after[0].anchor.x));
    // Point 2 moves by (1.5, -2): anchor (20, 0) to (21.5, -2), in (19, 1) to (20.5, -1), out (21,
    // -1) to (22.5, -3).
    EXPECT_TRUE(isNear(after[2].anchor, {21.5, -2}, 0));
    EXPECT_TRUE(isNear(after[2].in, {20.5, -1}, 0));
    EXPECT_TRUE(isNear(after[2].out, {22.5, -3}, 0));
    EXPECT_FALSE(after[2].corner);
    // Point 3 has its anchor and in selected; its coincident control points move with it and it
    // stays a corner.
    EXPECT_TRUE(isNear(after[3].anchor, {31.5, -2}, 0));
    EXPECT_TRUE(isNear(after[3].in, {31.5, -2}, 0));
    EXPECT_TRUE(after[3].corner);
    // The selection stays as it was.
    EXPECT_EQ(docs.segmentSelection(p, 1), hostapi::selectedIn | hostapi::selectedOut);
    EXPECT_EQ(docs.segmentSelection(p, 3), hostapi::selectedAnchor | hostapi::selectedIn);
}

TEST_F(DocumentTest, MovingSelectedSegmentsRefusesWhatIsNotFiniteAndChangesNothing) {
    // The third point's x of 1e308 makes a further move of 1e308 overflow to infinity, which the
    // third refusal below relies on.
    const auto p = path({{0, 0}, {10, 0}, {1e308, 20}});
    docs.setSegmentSelection(p, 0, hostapi::selectedAnchor);
    docs.setSegmentSelection(p, 2, hostapi::selectedAnchor);
    const std::string before = docs.dump(doc);
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(misuseText([&] {
                  docs.moveSelectedSegments(p, {infinity, 0});
              }),
              "PathSuite::moveSelectedSegments: dx must be a finite number");
    EXPECT_EQ(misuseText([&] {
                  docs.moveSelectedSegments(p, {0, std::nan("")});
              }),
              "PathSuite::moveSelectedSegments: dy must be a finite number");
    EXPECT_EQ(misuseText([&] {
                  docs.moveSelectedSegments(p, {1e308, 0});
              }),
              "PathSuite::moveSelectedSegments: moving the selected points of object 1 would take "
              "a coordinate past the largest finite number");
    EXPECT_NE(misuseText([&] {
                  docs.moveSelectedSegments(layer, {1, 1});
              }).find("is not a path"),
              std::string::npos);
    // None of the four refused calls changed anything in the document.
    EXPECT_EQ(docs.dump(doc), before);
    // Inside a recording as well: nothing is kept, nothing changes.
    docs.startRecording();
    // The refused move inside a recording leaves nothing behind for rollBack to take back, so the
    // dump still matches.
    EXPECT_FALSE(misuseText([&] { docs.moveSelectedSegments(p, {1e308, 0}); }).empty());
    docs.rollBack();
    docs.stopRecording();
    EXPECT_EQ(docs.dump(doc), before);
}

// Coordinates near the largest double move as any other: only a coordinate that would go past it
// is refused, whatever the sum of all of them.
TEST_F(DocumentTest, MovingSelectedSegmentsNearTheLargestDouble) {
    // 1.7e308 plus or minus 1e300 is still below the largest double (about 1.797e308), so this
    // move is accepted even though the coordinates added together would overflow.
    const double big = 1.7e308;
    const auto p = path({{big, -big}, {big, -big}, {-big, big}});
    for (std::int16_t i = 0; i < 3; ++i) docs.setSegmentSelection(p, i, hostapi::selectedAnchor);
    docs.moveSelectedSegments(p, {-1e300, 1e300});
    const std::vector<SegPoint> after = docs.segments(p, 0, 3);
    EXPECT_EQ(after[0].anchor.x, big - 1e300);
    EXPECT_EQ(after[2].out.y, big + 1e300);
    // Adding 1e308 to 1.7e308 + 1e300 passes the largest double, so this move is refused, and the
    // check after it shows the points kept their earlier move.
    EXPECT_EQ(misuseText([&] {
                  docs.moveSelectedSegments(p, {0, 1e308});
              }),
              "PathSuite::moveSelectedSegments: moving the selected points of object 1 would take "
              "a coordinate past the largest finite number");
    EXPECT_EQ(docs.segments(p, 0, 3)[2].out.y, big + 1e300);
}

// A path without a selected anchor takes no points and keeps no before-image: undoing the event
// leaves alone what changed it outside the recording.
TEST_F(DocumentTest, MovingSelectedSegmentsOfAPathWithoutSelectedAnchorsChangesNothing) {
    const auto p = path({{0, 0}, {10, 0}});
    // Only the out control point of point 1 is selected, so no anchor is selected and no point
    // qualifies to move.
    docs.setSegmentSelection(p, 1, hostapi::selectedOut);
    const std::string before = docs.dump(doc);
    docs.moveSelectedSegments(p, {5, 5});
    EXPECT_EQ(docs.dump(doc), before);
    // A recording that is stopped after the no-op move leaves the dump as it was.
    docs.startRecording();
    docs.moveSelectedSegments(p, {5, 5});
    docs.stopRecording();
    EXPECT_EQ(docs.dump(doc), before);
    // A rollBack after the no-op move has no before-image to restore, so the dump is still
    // unchanged.
    docs.startRecording();
    docs.moveSelectedSegments(p, {5, 5});
    docs.rollBack();
    EXPECT_EQ(docs.dump(doc), before);
}

}  // namespace
}  // namespace host::testing
