// The kit's art and path wrappers over a real document.
#include "hdi/core/art_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "hdi/core/art.h"
#include "hdi/core/path_style.h"
#include "support/host_with_document.h"

using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtHandle;
using hdi::core::ArtPath;
using hdi::core::ArtType;
using hdi::core::PaintOrder;

namespace {

class ArtPathTest : public HostWithDocument {
  protected:
    ArtHandle path(const std::vector<hostapi::Point>& anchors, bool closed = false) {
        return addPolyline(anchors, closed);
    }
};

TEST_F(ArtPathTest, BeziersOfOpenClosedAndLonePaths) {
    const ArtPath open(path({{0, 0}, {50, 0}, {100, 0}}));
    const ArtPath closed(path({{0, 0}, {50, 0}, {50, 50}}, true));
    const ArtPath lone(path({{7, 7}}));
    EXPECT_EQ(open.bezierCount(), 2);
    EXPECT_EQ(closed.bezierCount(), 3);
    EXPECT_EQ(lone.bezierCount(), 0);

    // An index above the last bezier gives the last one.
    const auto last = open.bezierAt(9);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->startPoint(), ArtboardPoint(50, 0));
    EXPECT_EQ(last->endPoint(), ArtboardPoint(100, 0));
    // A closed path's last bezier runs back to its first point.
    const auto closing = closed.bezierAt(2);
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->startPoint(), ArtboardPoint(50, 50));
    EXPECT_EQ(closing->endPoint(), ArtboardPoint(0, 0));
    // No bezier to give: nothing is invented.
    EXPECT_FALSE(lone.bezierAt(0));
    EXPECT_FALSE(open.bezierAt(-1));
}

TEST_F(ArtPathTest, LengthIncludesTheClosingBezierOfAClosedPath) {
    EXPECT_NEAR(ArtPath(path({{0, 0}, {10, 0}, {10, 10}, {0, 10}})).length(0.01), 30, 1e-9);
    EXPECT_NEAR(ArtPath(path({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true)).length(0.01), 40, 1e-9);
    EXPECT_EQ(ArtPath(path({{3, 3}})).length(0.01), 0);
}

TEST_F(ArtPathTest, EndPointsAndReverse) {
    ArtPath line(path({{1, 2}, {3, 4}, {5, 6}}));
    line.reverse();
    ArtboardPoint first, last;
    line.endPoints(first, last);
    EXPECT_EQ(first, ArtboardPoint(5, 6));
    EXPECT_EQ(last, ArtboardPoint(1, 2));
}

TEST_F(ArtPathTest, ReplacingAllPoints) {
    ArtPath line(path({{1, 2}, {3, 4}}));
    const std::vector<hdi::core::ArtboardSegPoint> points = {{{0, 0}, {0, 0}, {5, 5}, false},
                                                             {{10, 0}, {8, 3}, {10, 0}, true},
                                                             {{20, 0}, {20, 0}, {20, 0}, false}};
    line.deleteSegments(0, line.segmentCount());
    line.setSegmentCount(3);
    line.setSegments(0, points);
    EXPECT_EQ(line.segments(0, 3), points);
}

TEST_F(ArtPathTest, SegmentSelectionCodes) {
    const ArtHandle handle = path({{0, 0}, {10, 0}, {20, 0}});
    const struct {
        int bits, code;
    } cases[] = {{0, 0}, {1, 7}, {3, 7}, {7, 7}, {2, 2}, {4, 4}, {6, 6}};
    for (const auto& c : cases) {
        app.documents().setSegmentSelection(handle, 1, c.bits);
        EXPECT_EQ(static_cast<int>(ArtPath(handle).segmentSelection(1)), c.code) << c.bits;
    }
}

TEST_F(ArtPathTest, SelectedSegmentsMoveThroughTheHost) {
    const ArtHandle handle = path({{0, 0}, {10, 0}, {20, 0}});
    app.documents().setSegmentSelection(handle, 0, hostapi::selectedIn);
    app.documents().setSegmentSelection(handle, 1, hostapi::selectedAnchor);
    app.documents().setSegmentSelection(handle, 2, hostapi::selectedAnchor);
    ArtPath line(handle);
    line.moveSelectedSegments({1, -2});
    EXPECT_EQ(line.segments(0, 3),
              (std::vector<hdi::core::ArtboardSegPoint>{{{0, 0}, {0, 0}, {0, 0}, true},
                                                        {{11, -2}, {11, -2}, {11, -2}, true},
                                                        {{21, -2}, {21, -2}, {21, -2}, true}}));
}

TEST_F(ArtPathTest, StyleRoundTripsThroughTheHost) {
    ArtPath line(path({{0, 0}, {10, 0}}));
    hdi::core::PathStyle style;
    style.fillPaint = false;
    style.fill.color = hdi::core::ArtColor::none();
    style.stroke.color = hdi::core::ArtColor::rgb(0.25, 0.5, 0.75);
    style.stroke.overprint = true;
    style.stroke.width = 0.5;
    style.stroke.cap = hdi::core::StrokeCap::round;
    style.stroke.join = hdi::core::StrokeJoin::bevel;
    style.stroke.miterLimit = 1.0;
    style.stroke.dash = {{3, 1}, 0.5};
    line.setStyle(style);
    EXPECT_EQ(line.style(), style);
    const hostapi::PathStyle seen = app.documents().pathStyle(line.hostHandle());
    EXPECT_EQ(seen.stroke.cap, hostapi::LineCap::round);
    EXPECT_EQ(seen.stroke.join, hostapi::LineJoin::bevel);
    EXPECT_EQ(seen.fill.color.kind, hostapi::ColorKind::none);

    // The default colour is full black.
    EXPECT_EQ(hdi::core::ArtColor().kind(), hdi::core::ArtColor::Kind::gray);
    EXPECT_EQ(hdi::core::ArtColor().grayValue(), 1.0);
}

TEST_F(ArtPathTest, NewArtGoesOnTopOfTheCurrentLayerOrBesideItsReference) {
    const Art bottom(path({{0, 0}, {1, 1}}));
    const Art onTop(ArtType::path, PaintOrder::insideOnTop, nullptr);
    const Art group(ArtType::group, PaintOrder::below, &bottom);
    EXPECT_EQ(onTop.artType(), ArtType::path);
    EXPECT_EQ(onTop.path().segmentCount(), 0);
    EXPECT_EQ(group.artType(), ArtType::group);
    // Selected art is listed in paint order from the bottom; an empty path has nothing to select.
    ArtPath points = onTop.path();
    points.setSegmentCount(2);
    points.setSegments(0, {{{0, 5}, {0, 5}, {0, 5}, true}, {{5, 5}, {5, 5}, {5, 5}, true}});
    app.documents().deselectAll(document);
    Art(bottom).select();
    Art(onTop.hostHandle()).select();
    const std::vector<ArtHandle> selected = app.documents().selectedArt(document);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0], bottom.hostHandle());
    EXPECT_EQ(selected[1], onTop.hostHandle());
}

TEST_F(ArtPathTest, MoveBetweenTranslatesByTheDifference) {
    Art line(path({{0, 0}, {10, 0}}));
    line.moveBetween({15, 5}, {10, 10});
    ArtboardPoint first, last;
    line.path().endPoints(first, last);
    EXPECT_EQ(first, ArtboardPoint(5, -5));
    EXPECT_EQ(last, ArtboardPoint(15, -5));
}

TEST_F(ArtPathTest, DisposedArtIsGoneAndItsHandleIsMisuse) {
    Art line(path({{0, 0}, {10, 0}}));
    const ArtHandle handle = line.hostHandle();
    line.dispose();
    EXPECT_EQ(line.hostHandle(), 0u);
    EXPECT_FALSE(app.documents().artExists(handle));
    EXPECT_THROW(Art(handle).artType(), hostapi::Misuse);
}

}  // namespace
