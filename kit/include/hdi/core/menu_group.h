// A group of the host's menus: one of the host's own groups, or a submenu that a plug-in made.
// A MenuGroup only names the host's group: copies name the same one, and destroying a wrapper
// leaves the group in the host's menus.
#pragma once

#include <cstdint>
#include <string>

namespace hdi::core {

using MenuGroupHandle = std::uint64_t;  // 0 names no group
using MenuItemHandle = std::uint64_t;   // 0 names no item

// Codes of the host's own groups that a submenu can be made in.
inline constexpr std::int32_t AboutMenuGroup = 10;
inline constexpr std::int32_t PreferencesMenuGroup = 270;

class MenuGroup {
  public:
    // An empty wrapper that holds no group.
    MenuGroup();
    // A wrapper of an existing group of the host, given its handle and that of the item that
    // opens it (0 for a top-level group).
    MenuGroup(MenuGroupHandle hostHandle, MenuItemHandle parentItemHandle);
    // A new submenu of that name, opened by a new item at the end of the host's group of that
    // code. The flag goes to the host as the group's option 1. The last three values are
    // reserved and must be 0. Empty when the host refuses (it has no group of that code).
    MenuGroup(std::int32_t hostGroupCode, const std::string& name, bool option, std::int32_t,
              std::int32_t, std::int32_t);

    // The wrapper takes over the other's group.
    MenuGroup(const MenuGroup& other) = default;
    MenuGroup& operator=(const MenuGroup& other) = default;
    ~MenuGroup() = default;

    // True while the wrapper holds no group the host still has.
    bool isEmpty() const;
    // True when no menu item opens the group; also for an empty wrapper.
    bool isTopLevel() const;
    // The text of the item that opens the group; a top-level group's own name. Empty for an empty
    // wrapper.
    std::string name() const;
    MenuGroupHandle hostHandle() const { return handle_; }
    MenuItemHandle parentItemHandle() const { return parentItem_; }
    // How many items the group holds, every plug-in's counted; 0 for an empty wrapper.
    int itemCount() const;

    // Takes the group out of the host's menus, with the item that opens it and everything in it,
    // also other plug-ins' items. The wrapper becomes empty.
    void removeFromHost();

  private:
    MenuGroupHandle handle_ = 0;
    MenuItemHandle parentItem_ = 0;
};

}  // namespace hdi::core
