/*
 * Reads the current modifier-key bits from the host's tools suite.
 */
#include "hdi/core/modifier_keys.h"

#include "host_access.h"

namespace hdi::core {

std::uint32_t modifierKeys() {
    return internal::tools("modifierKeys").modifierKeys();
}

}  // namespace hdi::core
