#include "hdi/core/angle.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace hdi::core {
namespace {

constexpr double halfTurn = std::numbers::pi;  // equals 180 * degreesToRadians exactly
constexpr double fullTurn = 2 * std::numbers::pi;
// A fold lands on an end of its range when it comes this close to it (about 0.00057 degrees).
constexpr double foldSnap = 0.00001;

double positive(double radians) {
    double r = std::fmod(radians, fullTurn);
    if (r < 0) {
        r += fullTurn;
    }
    // A tiny negative value rounds up to a whole turn; -0 is plain 0.
    if (r >= fullTurn || r == 0) {
        r = 0;
    }
    return r;
}

// Into 0 .. 360 degrees with both ends kept: only the whole turns needed are added or taken
// away, so 0 stays 0 and 360 (or 720) gives 360.
double closedTurn(double radians) {
    const double r = std::fmod(radians, fullTurn);
    if (r < 0) {
        return r + fullTurn;
    }
    if (r == 0) {
        return radians > 0 ? fullTurn : 0.0;
    }
    return r;
}

double foldInto(double radians, double loDegrees) {
    const double lo = loDegrees * degreesToRadians;
    const double hi = (loDegrees + 180) * degreesToRadians;
    double v = closedTurn(radians);
    if (std::abs(v - lo) < foldSnap) {
        return lo;
    }
    while (v < lo) {
        v += halfTurn;
    }
    if (std::abs(v - hi) < foldSnap) {
        return hi;
    }
    while (v > hi) {
        v -= halfTurn;
    }
    return v;
}

}  // namespace

Angle::Angle(double value, Unit unit) {
    setValue(value, unit);
}

Angle Angle::pi() {
    return fromRadians(halfTurn);
}

Angle Angle::zero() {
    return fromRadians(0);
}

Angle Angle::fromRadians(double value) {
    Angle angle;
    angle.value_ = value;
    return angle;
}

void Angle::setValue(double value, Unit unit) {
    switch (unit) {
        case Unit::radians:
            value_ = value;
            return;
        case Unit::degrees:
            value_ = value * degreesToRadians;
            return;
    }
    throw std::invalid_argument("Angle: unit code " + std::to_string(static_cast<int>(unit)) +
                                " is neither radians (1) nor degrees (2)");
}

double Angle::degrees() const {
    return value_ * radiansToDegrees;
}

Angle Angle::foldedIntoLeftHalf() const {
    return fromRadians(foldInto(value_, 90));
}

Angle Angle::foldedIntoLowerHalf() const {
    return fromRadians(foldInto(value_, 180));
}

Angle Angle::foldedIntoRightHalf() const {
    return fromRadians(foldInto(value_, -90));
}

Angle Angle::differenceTo(Angle other) const {
    double d = positive(other.value_) - positive(value_);
    if (d > halfTurn) {
        d -= fullTurn;
    } else if (d < -halfTurn) {
        d += fullTurn;
    }
    return fromRadians(std::abs(d));
}

Angle Angle::snappedTo45() const {
    // The half-way marks are compared in the direction's own turn (the one from -180 to 180
    // degrees plus whole turns), each converted from degrees exactly as a direction given in
    // degrees is: a direction given as a mark in any turn (382.5 degrees) is then equal to it, and
    // one past it by any amount is past it. Bringing the direction into -180 .. 180 first would
    // round it across a mark. Rounding in this division only matters next to -180 and 180, where
    // both neighbouring turns give 180.
    const double turn = 360 * std::floor((value_ + halfTurn) / fullTurn);
    const auto mark = [turn](double degrees) { return (turn + degrees) * degreesToRadians; };
    const bool upper = value_ >= mark(0);
    // Sector k reaches to the mark 22.5 + 45 k degrees from 0, that mark included, so a half-way
    // direction goes to the multiple nearer to 0.
    for (int k = 0; k < 4; ++k) {
        const double bound = 22.5 + 45.0 * k;
        if (upper ? value_ <= mark(bound) : value_ >= mark(-bound)) {
            const double snapped = 45.0 * k * degreesToRadians;
            return fromRadians(upper || k == 0 ? snapped : -snapped);
        }
    }
    return fromRadians(halfTurn);  // both ends of the circle
}

Angle Angle::normalizedPositive() const {
    return fromRadians(positive(value_));
}

Angle Angle::normalizedSigned() const {
    double r = std::fmod(value_, fullTurn);
    if (r > halfTurn) {
        r -= fullTurn;
    } else if (r < -halfTurn) {
        r += fullTurn;
    }
    return fromRadians(r == 0 ? 0 : r);
}

bool Angle::equalsWithin(Angle other, Angle tolerance) const {
    const double a = positive(value_);
    const double b = positive(other.value_);
    if (tolerance.value_ == 0) {
        return a == b;
    }
    // Nothing differs by less than a negative tolerance (or one that is not a number).
    double d = std::abs(a - b);
    if (d > halfTurn) {
        d = fullTurn - d;  // the short way round, across the 0/360 seam
    }
    return d < tolerance.value_;
}

Angle Angle::operator-() const {
    return fromRadians(-value_);
}
Angle Angle::operator+(Angle other) const {
    return fromRadians(value_ + other.value_);
}
Angle Angle::operator-(Angle other) const {
    return fromRadians(value_ - other.value_);
}
Angle Angle::operator*(double factor) const {
    return fromRadians(value_ * factor);
}
Angle Angle::operator/(double divisor) const {
    return fromRadians(value_ / divisor);
}

Angle& Angle::operator+=(Angle other) {
    value_ += other.value_;
    return *this;
}

Angle& Angle::operator-=(Angle other) {
    value_ -= other.value_;
    return *this;
}

Angle& Angle::operator*=(double factor) {
    value_ *= factor;
    return *this;
}

Angle& Angle::operator/=(double divisor) {
    value_ /= divisor;
    return *this;
}

}  // namespace hdi::core
