/*
 * Builds isNear's failure message from both printed points, the tolerance and each coordinate's
 * difference, all in the shortest exact text.
 */
#include "support/near.h"

namespace testing_support {

::testing::AssertionResult notNear(const std::string& actual, const std::string& expected,
                                   double tolerance, double dx, double dy) {
    return ::testing::AssertionFailure()
           << actual << " is not within " << exactText(tolerance) << " of " << expected
           << ": off by (" << exactText(dx) << ", " << exactText(dy) << ")";
}

}  // namespace testing_support
