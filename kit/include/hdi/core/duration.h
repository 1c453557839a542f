// A span of time, kept in seconds; built from whole days.
#pragma once

#include <cstdint>

namespace hdi::core {

class Duration {
  public:
    Duration() = default;
    // days x 86400 seconds, held to what 64 bits of seconds can carry.
    explicit Duration(std::int64_t days);
    std::int64_t seconds() const { return seconds_; }

  private:
    std::int64_t seconds_ = 0;
};

}  // namespace hdi::core
