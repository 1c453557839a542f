// A calendar date (with a time of day, which only added durations move), in UTC.
#pragma once

#include <cstdint>
#include <string>

#include "hdi/core/duration.h"

namespace hdi::core {

class Date {
  public:
    // 1970-01-01.
    Date() = default;
    // Year, month and day in this order, separated by any of comma, minus, point, space and
    // slash. A text that gives no valid date (year 1 to 9999) gives 1970-01-01.
    explicit Date(const std::string& text);

    // The calendar date of the current time in UTC.
    static Date today();

    // The pattern's letters Y (four-digit year), m and d (two-digit month and day) are replaced;
    // every other character stands for itself: "Y-m-d" gives 2019-03-01.
    std::string format(const std::string& pattern) const;

    // True when this is the same moment as the other or later.
    bool operator>=(const Date& other) const { return seconds_ >= other.seconds_; }
    Date& operator+=(const Duration& duration);

  private:
    std::int64_t seconds_ = 0;  // since 1970-01-01 00:00 UTC
};

}  // namespace hdi::core
