/*
 * Keeps one map from host item handle to the shared data of each menu item the kit added, built on
 * first use. Menu messages look an item up here and run its callback, and shut-down empties the
 * map after dropping every callback.
 */
#include <cstring>
#include <map>

#include "menu_data.h"

namespace hdi::core::internal {
namespace {
std::map<hostapi::MenuItemHandle, std::shared_ptr<MenuItemData>>& registry() {
    static std::map<hostapi::MenuItemHandle, std::shared_ptr<MenuItemData>> items;
    return items;
}
}  // namespace

void registerMenuItem(const std::shared_ptr<MenuItemData>& item) {
    // A second item under the same handle replaces the first entry.
    registry()[item->handle] = item;
}

void unregisterMenuItem(hostapi::MenuItemHandle handle) {
    registry().erase(handle);
}

std::shared_ptr<MenuItemData> findMenuItem(hostapi::MenuItemHandle handle) {
    auto found = registry().find(handle);
    // The returned shared pointer keeps the item's data alive for as long as the caller holds it.
    return found == registry().end() ? nullptr : found->second;
}

void forgetMenuItems() {
    // The callbacks are bound to objects the plug-in deletes at its shut-down.
    for (auto& [handle, item] : registry()) item->callback.reset();
    registry().clear();
}

int dispatchMenuMessage(const char* selector, const hostapi::MenuMessage& message) {
    if (std::strcmp(selector, hostapi::selectorGoMenuItem) != 0) return hostapi::statusUnhandled;
    std::shared_ptr<MenuItemData> item = findMenuItem(message.item);
    // A handle this map does not hold is left to the host as unhandled.
    if (!item) return hostapi::statusUnhandled;
    // An item whose callback was reset still counts as handled, though nothing runs.
    if (item->callback) item->callback->execute();
    return hostapi::statusOk;
}

}  // namespace hdi::core::internal
