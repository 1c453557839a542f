// What the kit keeps of each menu item it added to the host, shared by every MenuItem wrapper
// of it and by the dispatcher that runs its callback.
#pragma once

#include <memory>

#include "hdi/core/callback.h"
#include "hostapi/messages.h"

namespace hdi::core::internal {

struct MenuItemData {
    hostapi::MenuItemHandle handle = 0;  // 0 once removed
    std::unique_ptr<Callback> callback;
};

void registerMenuItem(const std::shared_ptr<MenuItemData>& item);
void unregisterMenuItem(hostapi::MenuItemHandle handle);
std::shared_ptr<MenuItemData> findMenuItem(hostapi::MenuItemHandle handle);
// The kit's clean-up at shut-down: callbacks no longer run. The items stay in the host's menus.
void forgetMenuItems();

// Runs the callback of the item an "AI Menu" message names.
int dispatchMenuMessage(const char* selector, const hostapi::MenuMessage& message);

}  // namespace hdi::core::internal
