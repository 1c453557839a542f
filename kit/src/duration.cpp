/*
 * Converts a count of days into the seconds that a Duration stores.
 */
#include "hdi/core/duration.h"

#include <limits>

namespace hdi::core {

Duration::Duration(std::int64_t days) {
    constexpr std::int64_t secondsPerDay = 86400;
    constexpr std::int64_t mostDays = std::numeric_limits<std::int64_t>::max() / secondsPerDay;
    // Clamping to mostDays first keeps days times 86400 inside int64, so a huge count saturates
    // instead of overflowing.
    seconds_ = (days > mostDays ? mostDays : days < -mostDays ? -mostDays : days) * secondsPerDay;
}

}  // namespace hdi::core
