#include "hdi/core/artboard_point.h"

#include <cmath>

namespace hdi::core {
namespace {

// cos(90 degrees) comes out as 6e-17, not 0; below this a cosine or sine counts as 0, so moves and
// rotations along the axes keep the other coordinate exact.
constexpr double negligible = 1e-10;

double snapped(double value) {
    return std::abs(value) < negligible ? 0.0 : value;
}

}  // namespace

Angle ArtboardPoint::angleTo(ArtboardPoint other) const {
    // Adding 0 turns -0 (a point equal to this one, or straight right) into plain 0.
    return Angle(-std::atan2(other.y - y, other.x - x) + 0.0, Angle::Unit::radians);
}

double ArtboardPoint::distanceTo(ArtboardPoint other) const {
    return std::hypot(other.x - x, other.y - y);
}

void ArtboardPoint::move(double distance, Angle direction) {
    x += distance * snapped(std::cos(direction.radians()));
    y -= distance * snapped(std::sin(direction.radians()));
}

void ArtboardPoint::rotate(ArtboardPoint origin, Angle angle) {
    const double c = snapped(std::cos(angle.radians()));
    const double s = snapped(std::sin(angle.radians()));
    const double dx = x - origin.x;
    const double dy = y - origin.y;
    // The usual counter-clockwise rotation, with the signs of the sine terms flipped because y
    // grows downward.
    x = origin.x + dx * c + dy * s;
    y = origin.y - dx * s + dy * c;
}

bool ArtboardPoint::equalsWithin(ArtboardPoint other, double tolerance) const {
    if (tolerance == 0) {
        return *this == other;
    }
    // Nothing differs by less than a negative tolerance (or one that is not a number).
    return std::abs(x - other.x) < tolerance && std::abs(y - other.y) < tolerance;
}

}  // namespace hdi::core
