// Joining two open paths into one.
#include "trevale/join.h"

#include <vector>

#include "hdi/core/alerts.h"
#include "hdi/core/art.h"
#include "hdi/core/bezier.h"

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardSegPoint;
using hdi::core::ArtHandle;
using hdi::core::ArtPath;

namespace {

// Both straight end beziers run on in one direction through the junction, so the junction point
// adds nothing. A path of a lone point has no bezier and is never collinear.
bool collinearJunction(const ArtPath& a, const ArtPath& b, double tolerance,
                       double collinearTolerance) {
    const auto lastA = a.bezierAt(static_cast<std::int16_t>(a.segmentCount() - 2));
    const auto firstB = b.bezierAt(0);
    if (!lastA || !firstB) {
        return false;
    }
    if (lastA->isCurved() || firstB->isCurved()) {
        return false;
    }
    if (!lastA->endPoint().equalsWithin(firstB->startPoint(), tolerance)) {
        return false;
    }
    const Angle directionA = lastA->startPoint().angleTo(lastA->endPoint());
    const Angle directionB = firstB->startPoint().angleTo(firstB->endPoint());
    return directionA.equalsWithin(directionB, Angle(collinearTolerance, Angle::Unit::degrees));
}

}  // namespace

bool joinPaths(ArtHandle& a, ArtHandle& b, double tolerance, double maxTurn, double smoothing,
               double collinearTolerance) {
    const JoinEnds ends = findJoinEnds(a, b, tolerance, maxTurn);
    ArtPath pathA = Art(a).path();
    ArtPath pathB = Art(b).path();
    // Turn the paths so that A's last point meets B's first.
    switch (ends) {
        case JoinEnds::none:
            return false;
        case JoinEnds::firstFirst:
            pathA.reverse();
            break;
        case JoinEnds::lastFirst:
            break;
        case JoinEnds::firstLast:
            pathA.reverse();
            pathB.reverse();
            break;
        case JoinEnds::lastLast:
            pathB.reverse();
            break;
    }
    return appendPath(a, b, smoothing, tolerance, collinearTolerance);
}

bool appendPath(ArtHandle& a, ArtHandle& b, double smoothing, double tolerance,
                double collinearTolerance) {
    if (a == b) {
        return false;
    }
    ArtPath pathA = Art(a).path();
    const ArtPath pathB = Art(b).path();
    const std::int16_t countA = pathA.segmentCount();
    const std::int16_t countB = pathB.segmentCount();
    const bool collinear = collinearJunction(pathA, pathB, tolerance, collinearTolerance);

    std::vector<ArtboardSegPoint> pointsA = pathA.segments(0, countA);
    std::vector<ArtboardSegPoint> pointsB = pathB.segments(0, countB);

    if (!pointsA.empty() && !pointsB.empty() &&
        pointsA.back().anchor.distanceTo(pointsB.front().anchor) <= tolerance) {
        // The merged point carries A's incoming and B's outgoing control point.
        ArtboardSegPoint& last = pointsA.back();
        ArtboardSegPoint& first = pointsB.front();
        last.out = first.out;
        first.in = last.in;
        ArtboardSegPoint merged = mergeSegPoints(last, first);
        smoothSegPoint(merged, smoothing);
        pointsA.pop_back();
        pointsB.front() = merged;
        if (collinear) {
            // A's second-to-last point leads straight on to B's second point.
            pointsB.erase(pointsB.begin());
        }
    }

    const std::size_t total = pointsA.size() + pointsB.size();
    if (total > static_cast<std::size_t>(maxJoinedPathPoints)) {
        hdi::core::showAlert("Joining paths would create too many points for one path object.");
        return false;
    }

    // B's points follow A's: written after them rather than appended to A's list first, which
    // would copy A's points once more, up to 32,000 of them.
    if (countA > 0) {
        pathA.deleteSegments(0, countA);
    }
    pathA.setSegmentCount(static_cast<std::int16_t>(total));
    pathA.setSegments(0, pointsA);
    pathA.setSegments(static_cast<std::int16_t>(pointsA.size()), pointsB);

    Art(b).dispose();
    b = 0;
    return true;
}
