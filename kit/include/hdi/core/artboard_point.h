// A point in artboard coordinates: x grows to the right, y grows downward.
#pragma once

#include "hdi/core/angle.h"

namespace hdi::core {

class ArtboardPoint {
  public:
    double x = 0;
    double y = 0;

    constexpr ArtboardPoint() = default;
    constexpr ArtboardPoint(double xValue, double yValue) : x(xValue), y(yValue) {}

    // The direction from this point to the other: -atan2(other.y - y, other.x - x), so
    // counter-clockwise on screen, in -180 .. 180 degrees.
    Angle angleTo(ArtboardPoint other) const;
    double distanceTo(ArtboardPoint other) const;
    // Moves this point by distance along direction: (x + d cos a, y - d sin a). A cosine or sine
    // of magnitude below 1e-10 counts as 0, so axis-aligned moves stay exact.
    void move(double distance, Angle direction);
    // Rotates this point about origin, counter-clockwise on screen.
    void rotate(ArtboardPoint origin, Angle angle);
    // True when each coordinate differs by less than tolerance; a tolerance of 0 asks for
    // exact equality; with a negative one nothing is equal.
    bool equalsWithin(ArtboardPoint other, double tolerance) const;

    bool operator==(ArtboardPoint other) const { return x == other.x && y == other.y; }
    bool operator!=(ArtboardPoint other) const { return !(*this == other); }
    ArtboardPoint operator+(ArtboardPoint other) const { return {x + other.x, y + other.y}; }
    ArtboardPoint operator-(ArtboardPoint other) const { return {x - other.x, y - other.y}; }
    ArtboardPoint operator*(double factor) const { return {x * factor, y * factor}; }
    ArtboardPoint operator/(double divisor) const { return {x / divisor, y / divisor}; }
    // Inline, as the operators above: the mover adds to every moved point three times per drag
    // event, and a call for each costs more than the sum.
    ArtboardPoint& operator+=(ArtboardPoint other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    ArtboardPoint& operator-=(ArtboardPoint other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
};

}  // namespace hdi::core
