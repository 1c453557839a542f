// Joining an open path B onto an end of an open path A.
//
// The join finds the pair of end anchors that meet, refuses a junction that turns back too
// sharply, turns A and B around so that A's last point meets B's first, merges those two points
// (aligning the merged point's control points when it bends little), drops the merged point when
// both paths run straight on in the same direction, writes the points into A and removes B.
//
// Directions are counter-clockwise on screen, 0 pointing right, read in degrees; artboard y grows
// downward. A control point equal to its anchor is retracted.
//
// A path of a single point has no bezier and so no direction of travel. Such a lone point never
// limits the turn at a junction (the join goes straight on from it, turn 0), its end directions
// read as 0 degrees, and a junction at it is never collinear, so its point is merged and kept
// rather than dropped. The line tool relies on this: a click on a lone anchor starts a line that
// is joined to it.
#pragma once

#include <cstdint>

#include "hdi/core/angle.h"
#include "hdi/core/art_path.h"
#include "hdi/core/artboard_point.h"
#include "hdi/core/artboard_seg_point.h"
#include "hdi/core/host_handles.h"

// The pair of ends that meet.
enum class JoinEnds : std::int16_t {
    none = 0,        // no join
    firstFirst = 1,  // A's first point meets B's first point
    lastFirst = 2,   // A's last point meets B's first point
    firstLast = 3,   // A's first point meets B's last point
    lastLast = 4,    // A's last point meets B's last point
};

// The most points one joined path may hold.
inline constexpr int maxJoinedPathPoints = 32000;

// The parameters, shared by the operations below:
// - tolerance: largest distance between two end anchors that still meet, in artboard units;
// - maxTurn: largest turn at the junction that still joins, degrees (0 straight on, 180 back);
// - smoothing: the merged point's control points are aligned when a quarter of its bend is not
//   above this, degrees;
// - collinearTolerance: the junction point is dropped only when the directions of the two straight
//   end beziers differ by less than this, degrees (0: only when exactly equal).

// Joins B onto A. True when B was appended to A and removed from the document; b is then 0.
// Nothing changes when no ends meet or the turn is too sharp.
bool joinPaths(hdi::core::ArtHandle& a, hdi::core::ArtHandle& b, double tolerance, double maxTurn,
               double smoothing, double collinearTolerance);

// The nearest pair of ends (first in the order of JoinEnds on a tie) when its anchors are at most
// tolerance apart and the junction turns by at most maxTurn; otherwise none. Only the nearest
// pair is tried.
JoinEnds findJoinEnds(hdi::core::ArtHandle a, hdi::core::ArtHandle b, double tolerance,
                      double maxTurn);

// The turn at the junction named by ends, in whole degrees (the fraction dropped), 0 .. 180;
// 0 for a code that names no junction.
double junctionTurn(hdi::core::ArtHandle a, hdi::core::ArtHandle b, JoinEnds ends);

// The directions of travel at the path's start (first bezier at t = 0) and end (last bezier at
// t = 1). A handle of 0 leaves both unchanged.
void pathEndTangents(hdi::core::ArtHandle art, hdi::core::Angle& start, hdi::core::Angle& end);
// The direction of travel at the path's end alone.
hdi::core::Angle pathEndTangent(const hdi::core::ArtPath& path);

// Appends B's points to A after A's last point, merging A's last and B's first point when they
// lie within tolerance of each other (Euclidean, inclusive), and removes B; b is then 0. False,
// with nothing changed, when a and b name the same art or the result would exceed
// maxJoinedPathPoints points (the user is told).
bool appendPath(hdi::core::ArtHandle& a, hdi::core::ArtHandle& b, double smoothing,
                double tolerance, double collinearTolerance);

// One point standing for both: the anchor half-way, first's out and second's in; a control point
// is retracted onto the new anchor only when it was retracted on both points. Not a corner.
hdi::core::ArtboardSegPoint mergeSegPoints(const hdi::core::ArtboardSegPoint& first,
                                           const hdi::core::ArtboardSegPoint& second);

// Aligns the point's control points on one line through the anchor, parallel to the line from the
// old in to the old out and each at its old distance, when a quarter of the bend between them is
// not above smoothing degrees; a point with a retracted control point is left as it is.
void smoothSegPoint(hdi::core::ArtboardSegPoint& point, double smoothing);

hdi::core::ArtboardPoint midpoint(hdi::core::ArtboardPoint p, hdi::core::ArtboardPoint q);
