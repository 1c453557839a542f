// Which ends of two paths meet, and how sharply the joined path turns there.
#include <array>
#include <cmath>

#include "hdi/core/art.h"
#include "hdi/core/bezier.h"
#include "trevale/join.h"

using hdi::core::Angle;
using hdi::core::Art;
using hdi::core::ArtboardPoint;
using hdi::core::ArtHandle;
using hdi::core::ArtPath;

namespace {

bool hasBezier(ArtHandle art) {
    return Art(art).path().bezierCount() > 0;
}

}  // namespace

void pathEndTangents(ArtHandle art, Angle& start, Angle& end) {
    if (art == 0) {
        return;
    }
    const ArtPath path = Art(art).path();
    const std::unique_ptr<hdi::core::Bezier> first = path.bezierAt(0);
    if (!first) {
        // A lone point (or an empty path) has no direction of travel.
        start = Angle::zero();
        end = Angle::zero();
        return;
    }
    start = first->tangentAt(0);
    end = pathEndTangent(path);
}

Angle pathEndTangent(const ArtPath& path) {
    const std::unique_ptr<hdi::core::Bezier> last =
        path.bezierAt(static_cast<std::int16_t>(path.bezierCount() - 1));
    return last ? last->tangentAt(1) : Angle::zero();
}

double junctionTurn(ArtHandle a, ArtHandle b, JoinEnds ends) {
    const auto code = static_cast<std::int16_t>(ends);
    if (code < 1 || code > 4) {
        return 0;
    }
    // A lone point has no direction to turn from or to: the join goes straight on from it.
    if (!hasBezier(a) || !hasBezier(b)) {
        return 0;
    }
    Angle aStart, aEnd, bStart, bEnd;
    pathEndTangents(a, aStart, aEnd);
    pathEndTangents(b, bStart, bEnd);
    // A path run backwards arrives at its first point in direction start + 180 and leaves its last
    // point in direction end + 180.
    Angle turn;
    switch (ends) {
        case JoinEnds::firstFirst:
            turn = bStart + Angle::pi() - aStart;
            break;
        case JoinEnds::lastFirst:
            turn = bStart - aEnd;
            break;
        case JoinEnds::firstLast:
            turn = bEnd - aStart;
            break;
        case JoinEnds::lastLast:
            turn = bEnd + Angle::pi() - aEnd;
            break;
        case JoinEnds::none:
            break;
    }
    return std::fabs(std::trunc(turn.normalizedSigned().degrees()));
}

JoinEnds findJoinEnds(ArtHandle a, ArtHandle b, double tolerance, double maxTurn) {
    const ArtPath pathA = Art(a).path();
    const ArtPath pathB = Art(b).path();
    // A path without points has no ends to meet.
    if (pathA.segmentCount() == 0 || pathB.segmentCount() == 0) {
        return JoinEnds::none;
    }
    ArtboardPoint aFirst, aLast, bFirst, bLast;
    pathA.endPoints(aFirst, aLast);
    pathB.endPoints(bFirst, bLast);

    // In the order of the JoinEnds codes; the earliest of equally near pairs wins.
    const std::array<double, 4> distances = {aFirst.distanceTo(bFirst), aLast.distanceTo(bFirst),
                                             aFirst.distanceTo(bLast), aLast.distanceTo(bLast)};
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < distances.size(); ++i) {
        if (distances[i] < distances[nearest]) {
            nearest = i;
        }
    }
    // Written so that a distance that is not a number never meets.
    if (!(distances[nearest] <= tolerance)) {
        return JoinEnds::none;
    }
    const auto candidate = static_cast<JoinEnds>(nearest + 1);
    if (junctionTurn(a, b, candidate) > maxTurn) {
        return JoinEnds::none;
    }
    return candidate;
}
