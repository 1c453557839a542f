// Joining two open paths in a real document: which ends meet, the turn limit, the merged and
// dropped junction point, the point limit and the lone-point path.
#include "trevale/join.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hdi/core/angle.h"
#include "hdi/core/art.h"
#include "hdi/core/art_path.h"
#include "support/host_with_document.h"

using hdi::core::Angle;
using hdi::core::ArtboardPoint;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtHandle;
using hdi::core::ArtPath;

namespace {

// The line tool's parameters.
constexpr double tolerance = 0.5;
constexpr double maxTurn = 155;
constexpr double smoothing = 35;
constexpr double collinearTolerance = 0;

const std::string tooManyPoints = "Joining paths would create too many points for one path object.";

class JoinTest : public HostWithDocument {
  protected:
    // An open path through the given anchors, every control point retracted.
    ArtHandle line(const std::vector<ArtboardPoint>& anchors) {
        std::vector<hostapi::Point> points;
        for (const ArtboardPoint& anchor : anchors) points.push_back({anchor.x, anchor.y});
        return addPolyline(points);
    }

    static std::vector<ArtboardSegPoint> points(ArtHandle art) {
        const ArtPath path(art);
        return path.segments(0, path.segmentCount());
    }

    static std::vector<ArtboardPoint> anchors(ArtHandle art) {
        std::vector<ArtboardPoint> result;
        for (const ArtboardSegPoint& point : points(art)) {
            result.push_back(point.anchor);
        }
        return result;
    }

    bool alerted(const std::string& text) const {
        const std::vector<std::string>& lines = app.transcript();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
};

// A: (0, 0) to (100, 0). Each B meets one end of it; after the join A runs through the meeting
// point into B, reversed as needed.
TEST_F(JoinTest, EachPairOfEndsJoinsWithTheRightReversals) {
    const struct {
        std::vector<ArtboardPoint> b;
        JoinEnds ends;
        std::vector<ArtboardPoint> joined;
    } cases[] = {
        {{{0, 0}, {0, 50}}, JoinEnds::firstFirst, {{100, 0}, {0, 0}, {0, 50}}},
        {{{100, 0}, {100, 50}}, JoinEnds::lastFirst, {{0, 0}, {100, 0}, {100, 50}}},
        {{{0, 50}, {0, 0}}, JoinEnds::firstLast, {{100, 0}, {0, 0}, {0, 50}}},
        {{{100, 50}, {100, 0}}, JoinEnds::lastLast, {{0, 0}, {100, 0}, {100, 50}}},
    };
    for (const auto& c : cases) {
        ArtHandle a = line({{0, 0}, {100, 0}});
        ArtHandle b = line(c.b);
        const ArtHandle bBefore = b;
        EXPECT_EQ(findJoinEnds(a, b, tolerance, maxTurn), c.ends);
        ASSERT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance));
        EXPECT_EQ(b, 0u);
        EXPECT_FALSE(app.documents().artExists(bBefore));
        EXPECT_EQ(anchors(a), c.joined) << static_cast<int>(c.ends);
    }
}

TEST_F(JoinTest, EquallyNearEndsGoToTheEarlierCode) {
    // A starts and ends at (0, 0); B starts there too: firstFirst beats lastFirst, so A turns.
    ArtHandle a = line({{0, 0}, {50, 0}, {50, 50}, {0, 0}});
    ArtHandle b = line({{0, 0}, {0, -50}});
    EXPECT_EQ(findJoinEnds(a, b, tolerance, maxTurn), JoinEnds::firstFirst);
    ASSERT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance));
    EXPECT_EQ(anchors(a),
              (std::vector<ArtboardPoint>{{0, 0}, {50, 50}, {50, 0}, {0, 0}, {0, -50}}));
}

TEST_F(JoinTest, EndsMeetUpToTheToleranceInclusive) {
    const ArtHandle a = line({{0, 0}, {100, 0}});
    const struct {
        double bStartX;
        JoinEnds ends;
    } cases[] = {{100.5, JoinEnds::lastFirst}, {100.5000001, JoinEnds::none}};
    for (const auto& c : cases) {
        const ArtHandle b = line({{c.bStartX, 0}, {c.bStartX, 50}});
        EXPECT_EQ(findJoinEnds(a, b, tolerance, maxTurn), c.ends) << c.bStartX;
    }
}

// A ends heading 0 degrees at (100, 0); B leaves from there at the given direction.
TEST_F(JoinTest, SharpTurnsAreRefused) {
    const struct {
        double direction;
        double turn;
        bool joins;
    } cases[] = {
        {155.9, 155, true}, {-155.9, 155, true}, {156, 156, false},
        {-156, 156, false}, {180, 180, false},   {90, 90, true},
    };
    for (const auto& c : cases) {
        ArtHandle a = line({{0, 0}, {100, 0}});
        ArtboardPoint end(100, 0);
        end.move(50, Angle(c.direction, Angle::Unit::degrees));
        ArtHandle b = line({{100, 0}, end});
        EXPECT_EQ(junctionTurn(a, b, JoinEnds::lastFirst), c.turn) << c.direction;
        const std::vector<ArtboardPoint> before = anchors(a);
        EXPECT_EQ(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance), c.joins)
            << c.direction;
        if (!c.joins) {
            EXPECT_EQ(anchors(a), before);
            EXPECT_TRUE(app.documents().artExists(b));
        }
    }
}

// A runs straight from (200, 200) in direction `heading`; B meets the end of A named by `ends`,
// leaving A's end (codes 1, 2) or arriving at it (codes 3, 4) in direction `b`. The joined path
// runs backwards through A for codes 1 and 3 and through B for codes 1 and 4. Turns with a half
// degree keep the expected whole number clear of rounding.
TEST_F(JoinTest, TurnAtEachJunctionForAnyHeading) {
    const struct {
        double heading;
        JoinEnds ends;
        double b;
        double turn;
    } cases[] = {
        {30, JoinEnds::lastFirst, 100.5, 70},    // 100.5 - 30
        {-120, JoinEnds::lastFirst, 170.5, 69},  // 290.5, that is -69.5
        {-120, JoinEnds::firstFirst, 30.5, 29},  // 30.5 + 180 + 120 = 330.5, that is -29.5
        {60, JoinEnds::firstFirst, -10.5, 109},  // -10.5 + 180 - 60
        {45, JoinEnds::firstLast, -100.5, 145},  // -100.5 - 45
        {150, JoinEnds::lastLast, 10.5, 40},     // 10.5 + 180 - 150 = 40.5
        {-30, JoinEnds::lastLast, 100.5, 49},    // 100.5 + 180 + 30 = 310.5, that is -49.5
        // Straight on through the junction: turn 0, and the paths join.
        {90, JoinEnds::lastFirst, 90, 0},
        {0, JoinEnds::firstFirst, 180, 0},
        {135, JoinEnds::firstLast, 135, 0},
        {-60, JoinEnds::lastLast, 120, 0},
    };
    for (const auto& c : cases) {
        const ArtboardPoint first(200, 200);
        ArtboardPoint last = first;
        last.move(100, Angle(c.heading, Angle::Unit::degrees));
        const bool leavesFirst = c.ends == JoinEnds::firstFirst || c.ends == JoinEnds::firstLast;
        const ArtboardPoint meeting = leavesFirst ? first : last;
        ArtboardPoint other = meeting;
        const bool bLeaves = c.ends == JoinEnds::firstFirst || c.ends == JoinEnds::lastFirst;
        other.move(bLeaves ? 50 : -50, Angle(c.b, Angle::Unit::degrees));

        ArtHandle a = line({first, last});
        ArtHandle b = bLeaves ? line({meeting, other}) : line({other, meeting});
        const std::string what = std::to_string(static_cast<int>(c.ends)) + ", A heading " +
                                 std::to_string(c.heading) + ", B " + std::to_string(c.b);
        EXPECT_EQ(junctionTurn(a, b, c.ends), c.turn) << what;
        EXPECT_EQ(findJoinEnds(a, b, tolerance, maxTurn), c.ends) << what;
        EXPECT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance)) << what;
    }
}

// A bends at (100, 0): it starts heading 0 and ends heading -90. The turn takes the direction of
// the end that meets.
TEST_F(JoinTest, TheTurnTakesTheDirectionAtTheEndThatMeets) {
    const ArtHandle a = line({{0, 0}, {100, 0}, {100, 100}});
    ArtboardPoint fromFirst(0, 0), fromLast(100, 100);
    fromFirst.move(50, Angle(90.5, Angle::Unit::degrees));
    fromLast.move(50, Angle(-30.5, Angle::Unit::degrees));
    const ArtHandle leavingFirst = line({{0, 0}, fromFirst});
    const ArtHandle leavingLast = line({{100, 100}, fromLast});
    EXPECT_EQ(junctionTurn(a, leavingFirst, JoinEnds::firstFirst), 89);  // 90.5 + 180 - 0
    EXPECT_EQ(junctionTurn(a, leavingLast, JoinEnds::lastFirst), 59);    // -30.5 + 90

    // A curve that starts heading 90 and ends heading -90.
    const hostapi::Point p0{0, 200}, p1{100, 200};
    const ArtHandle arch =
        app.documents().addPath(app.documents().currentLayerGroup(document),
                                {{p0, p0, {0, 150}, true}, {p1, {100, 150}, p1, true}}, false,
                                app.documents().defaultStyle());
    ArtboardPoint fromStart(0, 200);
    fromStart.move(50, Angle(10.5, Angle::Unit::degrees));
    const ArtHandle leavingStart = line({{0, 200}, fromStart});
    EXPECT_EQ(junctionTurn(arch, leavingStart, JoinEnds::firstFirst), 100);  // 10.5 + 180 - 90
}

TEST_F(JoinTest, ACodeThatNamesNoJunctionTurnsBy0) {
    const ArtHandle a = line({{0, 0}, {100, 0}});
    const ArtHandle b = line({{100, 0}, {50, 10}});  // back along A: a sharp turn for any code
    EXPECT_EQ(junctionTurn(a, b, JoinEnds::none), 0);
    EXPECT_EQ(junctionTurn(a, b, static_cast<JoinEnds>(5)), 0);
}

TEST_F(JoinTest, APathWithoutPointsMeetsNothing) {
    const ArtHandle empty = app.documents().addPath(app.documents().currentLayerGroup(document), {},
                                                    false, app.documents().defaultStyle());
    // Its missing ends would read as (0, 0), where this line starts.
    const ArtHandle b = line({{0, 0}, {50, 0}});
    EXPECT_EQ(findJoinEnds(empty, b, tolerance, maxTurn), JoinEnds::none);
    EXPECT_EQ(findJoinEnds(b, empty, tolerance, maxTurn), JoinEnds::none);
}

// A: three points along y = 0 ending at (100, 0). Whether the junction point is dropped.
TEST_F(JoinTest, JunctionPointDroppedOnlyWhenBothRunStraightOnExactly) {
    const struct {
        const char* what;
        std::vector<ArtboardPoint> b;
        std::size_t count;
    } cases[] = {
        {"same direction", {{100, 0}, {200, 0}}, 3},
        {"any direction difference", {{100, 0}, {200, 0.0001}}, 4},
        // Euclidean 0.5 merges, but 0.5 along x is not strictly within 0.5: not collinear.
        {"exactly tolerance apart", {{100.5, 0}, {200, 0}}, 4},
        {"nearer than tolerance", {{100.4, 0}, {200, 0}}, 3},
        // Only B's first segment counts.
        {"B bends after running straight on", {{100, 0}, {200, 0}, {200, 100}}, 4},
    };
    for (const auto& c : cases) {
        ArtHandle a = line({{0, 0}, {50, 0}, {100, 0}});
        ArtHandle b = line(c.b);
        ASSERT_TRUE(appendPath(a, b, smoothing, tolerance, collinearTolerance)) << c.what;
        const std::vector<ArtboardPoint> joined = anchors(a);
        EXPECT_EQ(joined.size(), c.count) << c.what;
        EXPECT_EQ(joined.back(), c.b.back()) << c.what;
    }
}

TEST_F(JoinTest, CurvedEndBezierKeepsTheJunctionPoint) {
    // A's last bezier bows out of line; B continues its chord exactly.
    const hostapi::Point p0{0, 0}, p1{100, 0};
    ArtHandle a = app.documents().addPath(app.documents().currentLayerGroup(document),
                                          {{p0, p0, {30, -40}, true}, {p1, {70, -40}, p1, true}},
                                          false, app.documents().defaultStyle());
    ArtHandle b = line({{100, 0}, {200, 0}});
    ASSERT_TRUE(appendPath(a, b, smoothing, tolerance, collinearTolerance));
    EXPECT_EQ(anchors(a).size(), 3u);
}

TEST_F(JoinTest, LineToolJoinMergesOntoTheClickedAnchor) {
    // A's incoming control point at its end is extended; B is a fresh line from that anchor.
    const hostapi::Point p0{0, 0}, p1{100, 0};
    ArtHandle a = app.documents().addPath(app.documents().currentLayerGroup(document),
                                          {{p0, p0, {30, -40}, true}, {p1, {70, -40}, p1, true}},
                                          false, app.documents().defaultStyle());
    ArtHandle b = line({{100, 0}, {100, 60}});
    ASSERT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance));
    const std::vector<ArtboardSegPoint> joined = points(a);
    ASSERT_EQ(joined.size(), 3u);
    // The out control point is retracted, so nothing is aligned.
    EXPECT_EQ(joined[1], (ArtboardSegPoint{{100, 0}, {70, -40}, {100, 0}, false}));
}

// Two curves meet at (100, 0): A arrives heading 0 (its in control point 10 to the left), B leaves
// at `bend` degrees (its out control point 20 away). The merged point's control points are aligned
// up to a bend of 140 degrees, that one included.
TEST_F(JoinTest, JoiningTwoCurvesAlignsTheMergedPointUpToABendOf140) {
    const struct {
        double bend;
        bool aligned;
    } cases[] = {{60, true}, {140, true}, {-140, true}, {141, false}};
    for (const auto& c : cases) {
        const hostapi::Point aStart{0, 0}, aEnd{100, 0}, aIn{90, 0};
        ArtboardPoint out(100, 0);
        out.move(20, Angle(c.bend, Angle::Unit::degrees));
        ArtboardPoint bEnd(100, 0);
        bEnd.move(100, Angle(c.bend, Angle::Unit::degrees));
        const hostapi::Point bOut{out.x, out.y}, bLast{bEnd.x, bEnd.y};
        const auto group = app.documents().currentLayerGroup(document);
        const auto style = app.documents().defaultStyle();
        ArtHandle a = app.documents().addPath(
            group, {{aStart, aStart, {30, -40}, true}, {aEnd, aIn, aEnd, true}}, false, style);
        ArtHandle b = app.documents().addPath(
            group, {{aEnd, aEnd, bOut, true}, {bLast, bLast, bLast, true}}, false, style);
        ASSERT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance)) << c.bend;

        const std::vector<ArtboardSegPoint> joined = points(a);
        ASSERT_EQ(joined.size(), 3u) << c.bend;
        const ArtboardSegPoint merged = joined[1];
        EXPECT_EQ(merged.anchor, ArtboardPoint(100, 0)) << c.bend;
        EXPECT_FALSE(merged.corner) << c.bend;
        if (c.aligned) {
            // On one line through the anchor, parallel to the old in-to-out line, distances kept.
            const double along = ArtboardPoint(90, 0).angleTo(out).degrees();
            EXPECT_NEAR(merged.in.angleTo(merged.anchor).degrees(), along, 1e-9) << c.bend;
            EXPECT_NEAR(merged.anchor.angleTo(merged.out).degrees(), along, 1e-9) << c.bend;
            EXPECT_NEAR(merged.anchor.distanceTo(merged.in), 10, 1e-9) << c.bend;
            EXPECT_NEAR(merged.anchor.distanceTo(merged.out), 20, 1e-9) << c.bend;
        } else {
            EXPECT_EQ(merged.in, ArtboardPoint(90, 0)) << c.bend;
            EXPECT_EQ(merged.out, out) << c.bend;
        }
    }
}

TEST_F(JoinTest, ControlPointOnAsOldAnchorStaysThere) {
    // A's in control point is retracted on (100, 0); B starts 0.4 further right. The merged
    // anchor lies half-way, the in control point stays on A's old anchor.
    ArtHandle a = line({{0, 0}, {100, 0}});
    ArtHandle b = line({{100.4, 0}, {100.4, 50}});
    ASSERT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance));
    const std::vector<ArtboardSegPoint> joined = points(a);
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(joined[1].anchor, ArtboardPoint(100.2, 0));
    EXPECT_EQ(joined[1].in, ArtboardPoint(100, 0));
}

TEST_F(JoinTest, FarApartPathsAreAppendedUnchanged) {
    ArtHandle a = line({{0, 0}, {100, 0}});
    ArtHandle b = line({{200, 0}, {300, 50}});
    const std::vector<ArtboardSegPoint> expected = [&] {
        std::vector<ArtboardSegPoint> all = points(a);
        const std::vector<ArtboardSegPoint> fromB = points(b);
        all.insert(all.end(), fromB.begin(), fromB.end());
        return all;
    }();
    ASSERT_TRUE(appendPath(a, b, smoothing, tolerance, collinearTolerance));
    EXPECT_EQ(points(a), expected);
    EXPECT_EQ(b, 0u);
}

TEST_F(JoinTest, SameArtIsNotAppendedToItself) {
    ArtHandle a = line({{0, 0}, {100, 0}});
    ArtHandle same = a;
    EXPECT_FALSE(appendPath(a, same, smoothing, tolerance, collinearTolerance));
    EXPECT_EQ(anchors(a), (std::vector<ArtboardPoint>{{0, 0}, {100, 0}}));
    EXPECT_TRUE(app.documents().artExists(a));
}

// A zigzag of `count` points ending at (count - 1, y); its last bezier is never in line with a
// horizontal B, so the junction point stays.
std::vector<ArtboardPoint> zigzag(int count) {
    std::vector<ArtboardPoint> result;
    for (int i = 0; i < count; ++i) {
        result.push_back({static_cast<double>(i), static_cast<double>(i % 2)});
    }
    return result;
}

TEST_F(JoinTest, JoinedPathHoldsAtMost32000Points) {
    {
        ArtHandle a = line(zigzag(31999));
        const ArtboardPoint end = anchors(a).back();
        ArtHandle b = line({end, {end.x + 10, end.y}});
        ASSERT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance));
        EXPECT_EQ(ArtPath(a).segmentCount(), 32000);
        EXPECT_FALSE(alerted(tooManyPoints));
    }
    {
        ArtHandle a = line(zigzag(32000));
        const std::vector<ArtboardSegPoint> before = points(a);
        const ArtboardPoint end = before.back().anchor;
        ArtHandle b = line({end, {end.x + 10, end.y}});
        const ArtHandle bBefore = b;
        EXPECT_FALSE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance));
        EXPECT_TRUE(alerted(tooManyPoints));
        EXPECT_EQ(points(a), before);
        EXPECT_EQ(b, bBefore);
        EXPECT_EQ(anchors(b), (std::vector<ArtboardPoint>{end, {end.x + 10, end.y}}));
    }
}

// A lone point has no direction of travel: any line from it joins (turn 0), and the junction is
// never collinear, so the lone point's anchor is merged into the line and kept.
TEST_F(JoinTest, LonePointJoinsALineInAnyDirection) {
    for (const ArtboardPoint end : {ArtboardPoint(200, 100), ArtboardPoint(0, 100),
                                    ArtboardPoint(100, 0), ArtboardPoint(100, 200)}) {
        ArtHandle a = line({{100, 100}});
        ArtHandle b = line({{100, 100}, end});
        Angle start = Angle(7, Angle::Unit::degrees), finish = start;
        pathEndTangents(a, start, finish);
        EXPECT_EQ(start, Angle::zero());
        EXPECT_EQ(finish, Angle::zero());
        EXPECT_EQ(junctionTurn(a, b, JoinEnds::firstFirst), 0);
        EXPECT_EQ(findJoinEnds(a, b, tolerance, maxTurn), JoinEnds::firstFirst);
        ASSERT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance));
        EXPECT_EQ(anchors(a), (std::vector<ArtboardPoint>{{100, 100}, end}));
    }
}

TEST_F(JoinTest, LonePointAtTheEndOfALineMergesIntoIt) {
    ArtHandle a = line({{0, 0}, {100, 0}});
    ArtHandle b = line({{100, 0}});
    EXPECT_EQ(findJoinEnds(a, b, tolerance, maxTurn), JoinEnds::lastFirst);
    ASSERT_TRUE(joinPaths(a, b, tolerance, maxTurn, smoothing, collinearTolerance));
    EXPECT_EQ(anchors(a), (std::vector<ArtboardPoint>{{0, 0}, {100, 0}}));
}

TEST_F(JoinTest, EndTangentsOfNoArtAreLeftAlone) {
    Angle start = Angle(7, Angle::Unit::degrees), end = Angle(9, Angle::Unit::degrees);
    pathEndTangents(0, start, end);
    EXPECT_EQ(start, Angle(7, Angle::Unit::degrees));
    EXPECT_EQ(end, Angle(9, Angle::Unit::degrees));
}

}  // namespace
