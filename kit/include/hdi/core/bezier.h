// One cubic bezier segment: from its start anchor through two control points to its end anchor.
#pragma once

#include "hdi/core/angle.h"
#include "hdi/core/artboard_point.h"

namespace hdi::core {

class Bezier {
  public:
    // start: the first anchor; startOut: its outgoing control point; endIn: the last anchor's
    // incoming control point; end: the last anchor.
    Bezier(ArtboardPoint start, ArtboardPoint startOut, ArtboardPoint endIn, ArtboardPoint end);

    ArtboardPoint startPoint() const { return p0_; }
    ArtboardPoint startOut() const { return p1_; }
    ArtboardPoint endIn() const { return p2_; }
    ArtboardPoint endPoint() const { return p3_; }

    ArtboardPoint pointAt(double t) const;
    // Direction of travel at t (0 start, 1 end), in the angleTo convention. Where the control point
    // next to an end lies on that end's anchor (within 0.0001 per coordinate), the direction toward
    // the other control point is given, however near that end it lies (toward the far anchor only
    // when it lies exactly on that end), so a bezier with retracted control points gives its chord
    // direction at both ends.
    Angle tangentAt(double t) const;
    // False for a bezier whose control points are retracted or lie on its chord within 0.01.
    bool isCurved() const;
    // Arc length, measured on a polyline that stays within flatness of the curve.
    double length(double flatness) const;

  private:
    ArtboardPoint p0_, p1_, p2_, p3_;
};

}  // namespace hdi::core
