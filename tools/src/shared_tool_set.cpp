/*
 * Keeps the shared toolbox group's tool number in the host's application preferences for one
 * start-up; clearing it stores zero.
 */
#include "trevale/shared_tool_set.h"

#include "hdi/core/app_preferences.h"
#include "hdi/core/illustrator.h"

namespace {
constexpr const char* prefix = "Mv";
constexpr const char* key = "baseT";
constexpr std::int32_t noGroup = -2;

hdi::core::AppPreferences& preferences() {
    return *hdi::core::Illustrator::instance()->appPreferences();
}
}  // namespace

std::int32_t readSharedToolSet() {
    std::int32_t number = noGroup;  // a failed read leaves it
    preferences().getInteger(prefix, key, number);
    // A stored zero or a failed read yields -2, which tells the caller to start a new group.
    return number == 0 ? noGroup : number;
}

void writeSharedToolSet(std::int32_t toolNumber) {
    preferences().putInteger(prefix, key, toolNumber);
}

void clearSharedToolSet() {
    preferences().putInteger(prefix, key, 0);
}
