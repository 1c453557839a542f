// Integers the host keeps under a prefix text and a key text from one start to the next.
#pragma once

#include <cstdint>
#include <string>

namespace hdi::core {

class AppPreferences {
  public:
    // On success writes the stored integer into value; a failed read, also of a missing value,
    // leaves value unchanged and returns false.
    bool getInteger(const std::string& prefix, const std::string& key, std::int32_t& value) const;
    bool putInteger(const std::string& prefix, const std::string& key, std::int32_t value);
};

}  // namespace hdi::core
