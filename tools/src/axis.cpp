#include "trevale/axis.h"

#include <array>

#include "trevale/globals.h"

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

namespace {

Angle degrees(double value) {
    return Angle(value, Angle::Unit::degrees);
}

// The six drawing directions in the order in which they are compared; built afresh at every use
// so that a change of the axes between two drag events takes effect at once.
std::array<Angle, 6> drawingDirections() {
    return {theGlobals.zAxisAngle,
            theGlobals.yAxisAngle,
            theGlobals.xAxisAngle,
            theGlobals.zAxisAngle.foldedIntoLeftHalf(),
            theGlobals.yAxisAngle.foldedIntoLowerHalf(),
            theGlobals.xAxisAngle.foldedIntoRightHalf()};
}

}  // namespace

Angle snapToAxis(Angle direction) {
    const std::array<Angle, 6> candidates = drawingDirections();
    std::size_t best = 0;
    double bestDifference = direction.differenceTo(candidates[0]).degrees();
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        // Strictly smaller only: on a tie the lower index keeps the place.
        const double difference = direction.differenceTo(candidates[i]).degrees();
        if (difference < bestDifference) {
            best = i;
            bestDifference = difference;
        }
    }
    return candidates[best];
}

Angle constrainedDirection(ArtboardPoint start, ArtboardPoint current) {
    const Angle direction = current == start ? Angle::zero() : start.angleTo(current);
    if (theGlobals.shiftDown) {
        return direction.snappedTo45();
    }
    if (theGlobals.altDown) {
        return direction;
    }
    return snapToAxis(direction);
}

ArtboardPoint constrainedEndPoint(ArtboardPoint start, ArtboardPoint current) {
    const Angle direction = constrainedDirection(start, current);
    ArtboardPoint end = start;
    end.move(start.distanceTo(current), direction);
    return end;
}

void applyCadToolsAxes() {
    theGlobals.zAxisAngle = degrees(theGlobals.cadTools.viewZAngle);
    theGlobals.xAxisAngle = degrees(180 - theGlobals.cadTools.viewXAngle);
    theGlobals.yAxisAngle = degrees(90);
}

void resetDefaultAxes() {
    theGlobals.zAxisAngle = degrees(30);
    theGlobals.xAxisAngle = degrees(150);
    theGlobals.yAxisAngle = degrees(90);
}
