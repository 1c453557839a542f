/*
 * Wraps a host submenu by its group handle and the handle of the item that opens it, with 0
 * meaning an empty group. Every query first goes through isEmpty, which also fails when there is
 * no host or the host no longer knows the group, and only then asks the host's menus suite.
 */
#include "hdi/core/menu_group.h"

#include <type_traits>

#include "host_access.h"

namespace hdi::core {

// The public handle types must be the host's own, so handles pass between the two without
// conversion.
static_assert(std::is_same_v<MenuGroupHandle, hostapi::MenuGroupHandle>);
static_assert(std::is_same_v<MenuItemHandle, hostapi::MenuItemHandle>);

MenuGroup::MenuGroup() = default;

MenuGroup::MenuGroup(MenuGroupHandle hostHandle, MenuItemHandle parentItemHandle)
    : handle_(hostHandle), parentItem_(parentItemHandle) {}

// Only the code, name and option flag are used; the three trailing numbers are ignored.
MenuGroup::MenuGroup(std::int32_t hostGroupCode, const std::string& name, bool option, std::int32_t,
                     std::int32_t, std::int32_t) {
    auto& menus = internal::menus("MenuGroup::MenuGroup");
    handle_ = menus.addSubmenu(internal::pluginRef(), hostGroupCode, name, option ? 1 : 0);
    // A failed add leaves both handles 0, so the group reads as empty.
    if (handle_ != 0) parentItem_ = menus.groupParentItem(handle_);
}

bool MenuGroup::isEmpty() const {
    if (handle_ == 0) return true;
    // Another plug-in may have removed a group they share; without a host, nothing can be used.
    if (!internal::hasHost()) return true;
    return !internal::menus("MenuGroup::isEmpty").groupExists(handle_);
}

bool MenuGroup::isTopLevel() const {
    if (isEmpty()) return true;
    return internal::menus("MenuGroup::isTopLevel").groupParentItem(handle_) == 0;
}

std::string MenuGroup::name() const {
    if (isEmpty()) return {};
    auto& menus = internal::menus("MenuGroup::name");
    const MenuItemHandle opener = menus.groupParentItem(handle_);
    // A group opened by an item takes that item's text as its name; a group without one reports
    // its own group name.
    return opener != 0 ? menus.itemText(opener) : menus.groupName(handle_);
}

int MenuGroup::itemCount() const {
    if (isEmpty()) return 0;
    return internal::menus("MenuGroup::itemCount").groupItemCount(handle_);
}

void MenuGroup::removeFromHost() {
    if (handle_ != 0 && internal::hasHost()) {
        internal::menus("MenuGroup::removeFromHost").removeGroup(internal::pluginRef(), handle_);
    }
    // Cleared even without a host, so the object is empty afterwards in every case.
    handle_ = 0;
    parentItem_ = 0;
}

}  // namespace hdi::core
