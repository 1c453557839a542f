// A direction or a turn.
//
// Conventions: the value is kept in radians. Directions are measured counter-clockwise on screen,
// 0 pointing right and 90 degrees pointing up (artboard y grows downward, so "up" is -y).
// Degrees in: multiply by 0.017453292519943295; degrees out: multiply by 57.29577951308232,
// exactly these constants (30 degrees reads back as 29.999999999999996, and stored files rely on
// that). There is no implicit conversion to or from double; == is exact, equalsWithin is nearness.
#pragma once

namespace hdi::core {

class Angle {
  public:
    enum class Unit : int { radians = 1, degrees = 2 };

    constexpr Angle() = default;
    Angle(double value, Unit unit);

    static Angle pi();    // 180 degrees
    static Angle zero();  // 0

    void setValue(double value, Unit unit);
    double radians() const { return value_; }
    double degrees() const;

    // Folding shifts the direction by whole half turns into a closed range 180 degrees wide.
    // A value within 0.00001 radians of either end of the range becomes that end.
    Angle foldedIntoLeftHalf() const;   // 90 .. 270 degrees
    Angle foldedIntoLowerHalf() const;  // 180 .. 360 degrees
    Angle foldedIntoRightHalf() const;  // -90 .. 90 degrees

    // Both brought into 0 .. 360; the absolute difference folded into 0 .. 180 degrees.
    Angle differenceTo(Angle other) const;
    // The nearest multiple of 45 degrees, in -135 .. 180; a direction exactly half-way between two
    // multiples goes to the one nearer to 0, any direction past it to the other, and both ends of
    // the circle give 180.
    Angle snappedTo45() const;
    Angle normalizedPositive() const;  // 0 .. 360 degrees (360 itself excluded)
    Angle normalizedSigned() const;    // -180 .. 180 degrees
    // Both brought into 0 .. 360; true when they differ by less than the tolerance, also across
    // the 0/360 seam. A tolerance of zero asks for exact equality; with a negative one nothing is
    // equal.
    bool equalsWithin(Angle other, Angle tolerance) const;

    Angle operator-() const;
    Angle operator+(Angle other) const;
    Angle operator-(Angle other) const;
    Angle operator*(double factor) const;
    Angle operator/(double divisor) const;
    Angle& operator+=(Angle other);
    Angle& operator-=(Angle other);
    Angle& operator*=(double factor);
    Angle& operator/=(double divisor);
    bool operator==(Angle other) const { return value_ == other.value_; }
    bool operator!=(Angle other) const { return value_ != other.value_; }

  private:
    static Angle fromRadians(double value);
    double value_ = 0;  // radians
};

inline constexpr double degreesToRadians = 0.017453292519943295;
inline constexpr double radiansToDegrees = 57.29577951308232;

}  // namespace hdi::core
