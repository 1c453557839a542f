/*
 * Checks Documents::hitTest: which art, part, point index and point it reports for a location, a
 * request for anchors, segments or both, a tolerance and the view zoom. The straight cases fix the
 * rules on a three-point line: an anchor must lie strictly inside the tolerance, a segment may lie
 * at it, an anchor in reach wins over a nearer segment, ties go to the lower index, and the zoom
 * divides the tolerance. The curve cases compare the reported point with a dense sample of the
 * cubic. The last tests cover the ends of the zoom range, closing segments, and the topmost art
 * winning.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "documents_fixture.h"

namespace host::testing {
namespace {

using hostapi::HitKind;
using hostapi::HitResult;
using hostapi::Point;
using hostapi::SegPoint;

constexpr int anchors = hostapi::hitAnchors;
constexpr int segments = hostapi::hitSegments;
constexpr int both = anchors | segments;

// Evaluates the cubic Bézier at t in Bernstein form: t 0 gives p[0], t 1 gives p[3].
Point bezierAt(const std::array<Point, 4>& p, double t) {
    const double s = 1 - t;
    return {
        s * s * s * p[0].x + 3 * s * s * t * p[1].x + 3 * s * t * t * p[2].x + t * t * t * p[3].x,
        s * s * s * p[0].y + 3 * s * s * t * p[1].y + 3 * s * t * t * p[2].y + t * t * t * p[3].y};
}

// On the straight path (0,0) (10,0) (20,0).
struct StraightCase {
    const char* name;
    Point location;
    int request;
    // In view units; hitTest divides it by the zoom.
    double tolerance;
    double zoom;
    HitKind kind;
    // The expected segment or anchor index, or -1 when nothing is hit.
    int index;
    // When nothing is hit, the expected point is the location itself.
    Point point;
};

class StraightHits : public DocumentTest, public ::testing::WithParamInterface<StraightCase> {};

TEST_P(StraightHits, FindTheExpectedPart) {
    const StraightCase& c = GetParam();
    const auto p = path({{0, 0}, {10, 0}, {20, 0}});
    docs.setZoom(doc, c.zoom);
    const HitResult hit = docs.hitTest(doc, c.location, c.request, c.tolerance);
    EXPECT_EQ(hit.kind, c.kind);
    // Art 0 stands for no hit.
    EXPECT_EQ(hit.art, c.kind == HitKind::nothing ? 0 : p);
    EXPECT_EQ(hit.segmentIndex, c.index);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-9);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-9);
}

// Traces: (0,2) lies exactly 2 from anchor 0 with tolerance 2, so the anchor misses, but segment 0
// still hits at (0,0). (5,0) lies 5 from anchors 0 and 1, and index 0 wins. A tolerance of 2 at
// zoom 4 is 0.5 units, so 0.6 misses and 0.4 hits; at zoom 0.25 it is 8 units, so 7 hits. A
// tolerance of 3 is 0.375 units at zoom 8, 96 at 1/32 and 3/640 at 640.
INSTANTIATE_TEST_SUITE_P(
    Cases, StraightHits,
    ::testing::Values(
        StraightCase{"AnchorWithin", {0.5, 1.5}, both, 2, 1, HitKind::anchor, 0, {0, 0}},
        StraightCase{
            "AnchorExactlyAtToleranceMisses", {0, 2}, anchors, 2, 1, HitKind::nothing, -1, {0, 2}},
        StraightCase{"ThenTheSegmentHits", {0, 2}, both, 2, 1, HitKind::segment, 0, {0, 0}},
        StraightCase{"TieGoesToTheLowerIndex", {5, 0}, anchors, 6, 1, HitKind::anchor, 0, {0, 0}},
        StraightCase{
            "AnchorBeforeANearerSegment", {10.5, 0.1}, both, 2, 1, HitKind::anchor, 1, {10, 0}},
        StraightCase{"SegmentsOnly", {10.5, 0.1}, segments, 2, 1, HitKind::segment, 1, {10.5, 0}},
        StraightCase{
            "ZoomDividesTheTolerance", {0, 0.6}, both, 2, 4, HitKind::nothing, -1, {0, 0.6}},
        StraightCase{"ZoomedInStillHitsNearer", {0, 0.4}, both, 2, 4, HitKind::anchor, 0, {0, 0}},
        StraightCase{"ZoomedOutHitsFarther", {0, 7}, anchors, 2, 0.25, HitKind::anchor, 0, {0, 0}},
        // The line tool's 3 view pixels: an anchor exactly that far is no anchor hit at any zoom.
        StraightCase{"ThreePixelsAtZoom8Misses",
                     {20.375, 0},
                     anchors,
                     3,
                     8,
                     HitKind::nothing,
                     -1,
                     {20.375, 0}},
        StraightCase{"ThreePixelsAtZoom8HitsTheSegmentEnd",
                     {20.375, 0},
                     both,
                     3,
                     8,
                     HitKind::segment,
                     1,
                     {20, 0}},
        StraightCase{"JustInsideThreePixelsAtZoom8Hits",
                     {20, 0.37499999999999994},
                     anchors,
                     3,
                     8,
                     HitKind::anchor,
                     2,
                     {20, 0}},
        StraightCase{"ThreePixelsAtTheSmallestZoomMisses",
                     {0, -96},
                     anchors,
                     3,
                     1.0 / 32,
                     HitKind::nothing,
                     -1,
                     {0, -96}},
        StraightCase{"JustInsideAtTheSmallestZoomHits",
                     {0, -95.999999999999986},
                     anchors,
                     3,
                     1.0 / 32,
                     HitKind::anchor,
                     0,
                     {0, 0}},
        StraightCase{"ThreePixelsAtTheLargestZoomMisses",
                     {10, 3.0 / 640},
                     anchors,
                     3,
                     640,
                     HitKind::nothing,
                     -1,
                     {10, 3.0 / 640}},
        StraightCase{
            "NothingReturnsTheLocation", {50, 50}, both, 2, 1, HitKind::nothing, -1, {50, 50}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Curves where the nearest point must be found exactly, checked against a dense brute-force scan.
struct CurveCase {
    const char* name;
    std::array<Point, 4> bezier;
    Point location;
};

class CurveHits : public DocumentTest, public ::testing::WithParamInterface<CurveCase> {};

// The path's first point has out handle b[1], and its second point has in handle b[2], so its one
// segment is exactly this cubic. The scan of a million and one samples gives a distance no less
// than the true minimum. The tolerance is that distance plus 1, so a segment hit is required, and
// the reported point must lie on the curve at hit.t and be no farther than the sampled minimum.
TEST_P(CurveHits, FindTheNearestPointOnTheCurve) {
    const auto& b = GetParam().bezier;
    const Point location = GetParam().location;
    const auto p = docs.addPath(layer, {{b[0], b[0], b[1], false}, {b[3], b[2], b[3], false}},
                                false, docs.defaultStyle());
    double bestDistance = INFINITY;
    for (int i = 0; i <= 1000000; ++i) {
        const Point q = bezierAt(b, i / 1e6);
        bestDistance = std::min(bestDistance, std::hypot(q.x - location.x, q.y - location.y));
    }
    const HitResult hit = docs.hitTest(doc, location, segments, bestDistance + 1);
    ASSERT_EQ(hit.kind, HitKind::segment);
    EXPECT_EQ(hit.art, p);
    EXPECT_EQ(hit.segmentIndex, 0);
    const Point on = bezierAt(b, hit.t);
    EXPECT_NEAR(on.x, hit.point.x, 1e-9);
    EXPECT_NEAR(on.y, hit.point.y, 1e-9);
    EXPECT_LE(std::hypot(hit.point.x - location.x, hit.point.y - location.y), bestDistance + 1e-9);
}

constexpr double kappa = 0.5522847498307936;  // a quarter circle of radius 100 about (0, 0)

// In the last case all control points lie on y 0, so the curve stays on the axis. Its x runs out,
// back and on to the end (100,0), past which the location lies.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveHits,
    ::testing::Values(
        CurveCase{"OutsideACircularArc",
                  {{{100, 0}, {100, 100 * kappa}, {100 * kappa, 100}, {0, 100}}},
                  {101.5 * std::cos(0.5235987755982988), 101.5 * std::sin(0.5235987755982988)}},
        CurveCase{"InsideACircularArc",
                  {{{100, 0}, {100, 100 * kappa}, {100 * kappa, 100}, {0, 100}}},
                  {98 * std::cos(1.2), 98 * std::sin(1.2)}},
        // Two stretches of the loop lie almost as near: the true nearest one must win.
        CurveCase{
            "NearASelfCrossingLoop", {{{0, 0}, {150, 100}, {-50, 100}, {100, 0}}}, {50.3, 60}},
        CurveCase{"AtTheTipOfACusp", {{{0, 0}, {100, 100}, {0, 100}, {100, 0}}}, {50, 80}},
        CurveCase{"PastTheEndOfAnOvershootingCurve",
                  {{{0, 0}, {200, 0}, {-100, 0}, {100, 0}}},
                  {130, 1}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(DocumentTest, TheZoomRangeHoldsItsEnds) {
    // Both ends of the zoom range are accepted and kept exactly.
    docs.setZoom(doc, 1.0 / 32);
    EXPECT_EQ(docs.viewZoom(doc), 1.0 / 32);
    docs.setZoom(doc, 640);
    EXPECT_EQ(docs.viewZoom(doc), 640);
    // At the largest zoom the tolerance is 3/640 units: a point 0.005 away is not hit.
    path({{0, 0}, {10, 0}});
    // 3/640 is 0.0046875 units, which lies between the two offsets tested.
    EXPECT_EQ(docs.hitTest(doc, {5, 0.005}, both, 3).kind, HitKind::nothing);
    EXPECT_EQ(docs.hitTest(doc, {5, 0.004}, both, 3).kind, HitKind::segment);
}

TEST_F(DocumentTest, ClosedPathsAreHitOnTheirClosingSegment) {
    // The closing segment, index 3, runs from (0,10) back to (0,0). (0.5,5) lies 0.5 from it, so
    // tolerance 1 hits and 0.4 misses.
    const auto square = path({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const HitResult hit = docs.hitTest(doc, {0.5, 5}, both, 1);
    EXPECT_EQ(hit.kind, HitKind::segment);
    EXPECT_EQ(hit.art, square);
    EXPECT_EQ(hit.segmentIndex, 3);
    EXPECT_EQ(docs.hitTest(doc, {0.5, 5}, both, 0.4).kind, HitKind::nothing);
}

// The first art hit from the top wins, even when art below is hit nearer.
TEST_F(DocumentTest, TheTopmostArtIsHitFirst) {
    const auto bottom = path({{0, 0}, {10, 0}});
    const auto group = docs.addGroup(layer);
    const auto inGroup =
        docs.addPath(group, polyline({{0, 1}, {10, 1}}), false, docs.defaultStyle());
    docs.addPlaced(layer, {-50, -50}, 100, 100);  // on top, but never hit
    // (0,0) lies on bottom's anchor at distance 0, yet the path in the group, which is higher in
    // paint order and 1 away, is reported.
    EXPECT_EQ(docs.hitTest(doc, {0, 0}, both, 2).art, inGroup);

    const auto topLayer = docs.addLayer(doc, "Top");
    const auto onTop =
        docs.addPath(topLayer, polyline({{0, 1.5}, {10, 1.5}}), false, docs.defaultStyle());
    const HitResult hit = docs.hitTest(doc, {0, 0}, both, 2);
    // The top layer's path is reported as an anchor hit, 1.5 away, within tolerance 2.
    EXPECT_EQ(hit.art, onTop);
    EXPECT_EQ(hit.kind, HitKind::anchor);

    // Moving bottom to the top of the top layer makes it the first art hit again.
    docs.reorderArt(bottom, hostapi::PaintOrder::insideOnTop, topLayer);
    EXPECT_EQ(docs.hitTest(doc, {0, 0}, both, 2).art, bottom);
}

}  // namespace
}  // namespace host::testing
