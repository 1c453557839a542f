// The one nearness check of the suite, for every type of point with x and y:
//
//     EXPECT_TRUE(isNear(anchors[1], {186.6, 250}, 1e-9));
//
// A failure is reported at the caller's line with both points, the tolerance and the difference.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
#include <string>
#include <type_traits>

#include "support/value_printers.h"

namespace testing_support {

template <typename P>
concept PlanePoint = requires(const P& point) {
    { point.x } -> std::convertible_to<double>;
    { point.y } -> std::convertible_to<double>;
};

// As EXPECT_NEAR for one coordinate: within tolerance, the bound included, so that a tolerance
// of 0 asks for exact equality.
inline bool withinTolerance(double actual, double expected, double tolerance) {
    return actual == expected || std::fabs(actual - expected) <= tolerance;
}

::testing::AssertionResult notNear(const std::string& actual, const std::string& expected,
                                   double tolerance, double dx, double dy);

// Each coordinate of actual within tolerance of expected's. The point type comes from actual
// alone, so expected may be written as {x, y}.
template <PlanePoint P>
::testing::AssertionResult isNear(const P& actual, const std::type_identity_t<P>& expected,
                                  double tolerance) {
    if (withinTolerance(actual.x, expected.x, tolerance) &&
        withinTolerance(actual.y, expected.y, tolerance)) {
        return ::testing::AssertionSuccess();
    }
    return notNear(::testing::PrintToString(actual), ::testing::PrintToString(expected), tolerance,
                   actual.x - expected.x, actual.y - expected.y);
}

}  // namespace testing_support

using testing_support::isNear;
