/*
 * Reads and writes 32-bit integer preferences through the host's preference suite, each addressed
 * by a prefix and a key.
 */
#include "hdi/core/app_preferences.h"

#include "host_access.h"

namespace hdi::core {

bool AppPreferences::getInteger(const std::string& prefix, const std::string& key,
                                std::int32_t& value) const {
    // The host reads into a copy, so the caller's value is changed only when the host reports
    // success.
    std::int32_t stored = value;
    if (!internal::preferences("AppPreferences::getInteger")
             .getIntegerPreference(prefix, key, stored)) {
        return false;
    }
    value = stored;
    return true;
}

bool AppPreferences::putInteger(const std::string& prefix, const std::string& key,
                                std::int32_t value) {
    return internal::preferences("AppPreferences::putInteger")
        .putIntegerPreference(prefix, key, value);
}

}  // namespace hdi::core
