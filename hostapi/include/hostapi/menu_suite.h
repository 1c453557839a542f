// The host's menus as a module sees them: menu groups that hold items, some groups opened by an
// item of another group (submenus), and the host's own groups that modules add to.
//
// Handles are opaque and never reused within a run of the host. A handle that the host never gave
// out is misuse (hostapi::Misuse); one that named something since removed is not: a group that
// several modules share may be removed by any of them, so a later removal finds it gone and is
// told so by the result.
#pragma once

#include <cstdint>
#include <string>

#include "hostapi/types.h"

namespace hostapi {

// 0 names no group.
using MenuGroupHandle = std::uint64_t;
// 0 names no item.
using MenuItemHandle = std::uint64_t;

// Codes of the host's own menu groups that modules may add submenus to.
inline constexpr int menuGroupAbout = 10;
inline constexpr int menuGroupPreferences = 270;

class MenuSuite {
  public:
    virtual ~MenuSuite() = default;

    // Every group of the host, its own and the modules' submenus alike, in a stable order: the
    // order in which they were made.
    virtual int groupCount() const = 0;
    // 0 for an index outside 0 .. groupCount() - 1.
    virtual MenuGroupHandle groupAt(int index) const = 0;
    // False for a group that was removed.
    virtual bool groupExists(MenuGroupHandle group) const = 0;
    // The group's own name: a submenu's title, or the name the host gives one of its groups.
    virtual std::string groupName(MenuGroupHandle group) const = 0;
    // The item that opens the group; 0 for a group that hangs in no item (a top-level group).
    virtual MenuItemHandle groupParentItem(MenuGroupHandle group) const = 0;
    virtual std::string itemText(MenuItemHandle item) const = 0;
    // How many items the group holds now, whichever modules added them.
    virtual int groupItemCount(MenuGroupHandle group) const = 0;

    // A new submenu with the title, opened by a new item of that title at the end of the host's
    // group of that code. The host keeps the option bits with the group and shows them in its
    // listing. 0 when the host has no group of that code (the host refuses).
    virtual MenuGroupHandle addSubmenu(PluginRef plugin, int hostGroupCode,
                                       const std::string& title, int options) = 0;
    // A new item at the end of the group. Choosing it sends the module a MenuMessage.
    virtual MenuItemHandle addItem(PluginRef plugin, MenuGroupHandle group,
                                   const std::string& text) = 0;
    // Removes a submenu, the item that opens it and everything in it. False when it was already
    // removed. The host's own groups cannot be removed.
    virtual bool removeGroup(PluginRef plugin, MenuGroupHandle group) = 0;
    // Removes an item the module added (with the submenu it opens, if any). False when it was
    // already removed.
    virtual bool removeItem(PluginRef plugin, MenuItemHandle item) = 0;
};

}  // namespace hostapi
