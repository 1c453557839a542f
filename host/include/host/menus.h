// The host's menus: its own groups (About, code 10; Preferences, code 270) and the submenus and
// items that modules add to them. Items are kept in the order they were added; groups in the
// order they were made, which is the order a module enumerates them in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/transcript.h"
#include "hostapi/menu_suite.h"

namespace host {

struct MenuGroupEntry {
    hostapi::MenuGroupHandle handle = 0;
    std::string name;
    hostapi::MenuItemHandle parentItem = 0;  // 0: a top-level group
    int code = 0;                            // the host's code of one of its own groups, else 0
    hostapi::PluginRef owner = 0;            // 0: the host's own group
    int options = 0;
};

struct MenuItemEntry {
    hostapi::MenuItemHandle handle = 0;
    hostapi::MenuGroupHandle group = 0;  // the group it lies in
    std::string text;
    hostapi::PluginRef owner = 0;
    hostapi::MenuGroupHandle opens = 0;  // the submenu it opens, or 0
};

// What the menus need of the application around them.
struct MenuHooks {
    // The name a loaded module goes by in the transcript; nothing for a reference that names no
    // loaded module.
    std::function<std::optional<std::string>(hostapi::PluginRef)> moduleName;
};

class Menus final : public hostapi::MenuSuite {
  public:
    Menus(Transcript& transcript, MenuHooks hooks);

    // --- The host's side -------------------------------------------------------------------------
    // One of the host's own top-level groups; code 0 when modules cannot name it by a code.
    hostapi::MenuGroupHandle addHostGroup(const std::string& name, int code);
    // A menu group another plug-in (not one of our modules; maker, a reference of its own) made:
    // a submenu with that title in the host group of that code, or with code 0 a top-level group
    // of that name. Null when the host has no group of that code.
    hostapi::MenuGroupHandle addOtherPluginGroup(hostapi::PluginRef maker, int hostGroupCode,
                                                 const std::string& title);
    // The first item with that text in a group of that name (groups in enumeration order); null
    // when there is none.
    const MenuItemEntry* findItem(const std::string& groupName, const std::string& text) const;
    // The menus as the user sees them, one line a group or item, each submenu below its item.
    std::vector<std::string> describe() const;
    // A module was unloaded: its items go, and with them every submenu of an unloaded module that
    // nothing is left in.
    void forgetModule(hostapi::PluginRef plugin);
    const std::vector<MenuGroupEntry>& groups() const { return groups_; }
    const std::vector<MenuItemEntry>& items() const { return items_; }
    const MenuGroupEntry* findGroup(hostapi::MenuGroupHandle group) const;
    const MenuItemEntry* findItem(hostapi::MenuItemHandle item) const;

    // --- hostapi::MenuSuite ----------------------------------------------------------------------
    int groupCount() const override;
    hostapi::MenuGroupHandle groupAt(int index) const override;
    bool groupExists(hostapi::MenuGroupHandle group) const override;
    std::string groupName(hostapi::MenuGroupHandle group) const override;
    hostapi::MenuItemHandle groupParentItem(hostapi::MenuGroupHandle group) const override;
    std::string itemText(hostapi::MenuItemHandle item) const override;
    int groupItemCount(hostapi::MenuGroupHandle group) const override;
    hostapi::MenuGroupHandle addSubmenu(hostapi::PluginRef plugin, int hostGroupCode,
                                        const std::string& title, int options) override;
    hostapi::MenuItemHandle addItem(hostapi::PluginRef plugin, hostapi::MenuGroupHandle group,
                                    const std::string& text) override;
    bool removeGroup(hostapi::PluginRef plugin, hostapi::MenuGroupHandle group) override;
    bool removeItem(hostapi::PluginRef plugin, hostapi::MenuItemHandle item) override;

  private:
    [[noreturn]] void misuse(const std::string& rule) const;
    // The module's name; misuse for a reference that names no loaded module.
    std::string moduleName(const std::string& op, hostapi::PluginRef plugin) const;
    // The module's name, or "an unloaded module".
    std::string ownerName(hostapi::PluginRef plugin) const;
    // A handle the host gave out (whether or not it was removed since); misuse otherwise.
    void checkGroupHandle(const std::string& op, hostapi::MenuGroupHandle group) const;
    void checkItemHandle(const std::string& op, hostapi::MenuItemHandle item) const;
    const MenuGroupEntry& liveGroup(const std::string& op, hostapi::MenuGroupHandle group) const;
    const MenuItemEntry& liveItem(const std::string& op, hostapi::MenuItemHandle item) const;
    // "About" > "Morvane Plugins": the path the user follows to the group.
    std::string pathOf(const MenuGroupEntry& group) const;
    // A submenu opened by a new item at the end of the host group.
    hostapi::MenuGroupHandle insertSubmenu(hostapi::MenuGroupHandle hostGroup,
                                           hostapi::PluginRef owner, const std::string& title,
                                           int options);
    void eraseGroup(hostapi::MenuGroupHandle group);
    void eraseItem(hostapi::MenuItemHandle item);
    void describeGroup(const MenuGroupEntry& group, std::vector<std::string>& lines) const;

    Transcript& transcript_;
    MenuHooks hooks_;
    std::vector<MenuGroupEntry> groups_;
    std::vector<MenuItemEntry> items_;
    std::vector<hostapi::PluginRef> unloaded_;
    std::vector<hostapi::PluginRef> otherPlugins_;  // makers of groups that are not our modules
    hostapi::MenuGroupHandle nextGroup_ = 1;
    hostapi::MenuItemHandle nextItem_ = 1;
};

}  // namespace host
