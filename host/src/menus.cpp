/*
 * Models the host's menus as two flat lists, groups_ and items_, linked by handles. An item names
 * the group it sits in, an opener item names the submenu it opens, and that submenu names its
 * opener back as parentItem. Host groups carry a code by which modules place submenus; modules
 * then add items to any live group and remove their own. Handles come from counters, so a handle
 * below the counter that is not found was issued and then removed. Each change is written to the
 * transcript, and each broken rule goes through misuse, which throws.
 */
#include "host/menus.h"

#include <algorithm>

#include "hostapi/misuse.h"
#include "misuse.h"

namespace host {
namespace {
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}
}  // namespace

Menus::Menus(Transcript& transcript, MenuHooks hooks)
    : transcript_(transcript), hooks_(std::move(hooks)) {
    // The code given here is what addSubmenu and addOtherPluginGroup match a hostGroupCode
    // against.
    addHostGroup("About", hostapi::menuGroupAbout);
    addHostGroup("Preferences", hostapi::menuGroupPreferences);
}

// For example, "addItem: menu group 9 names no menu group" becomes the operation
// "MenuSuite::addItem" with the rule "menu group 9 names no menu group". Without a colon, the
// first reportMisuse throws, so the second call is never reached.
void Menus::misuse(const std::string& rule) const {
    // rule starts with the operation: "removeItem: the menu item ... belongs to another module".
    const auto colon = rule.find(": ");
    if (colon == std::string::npos) detail::reportMisuse("MenuSuite", rule);
    detail::reportMisuse("MenuSuite::" + rule.substr(0, colon), rule.substr(colon + 2));
}

// With no moduleName hook, every reference is refused. misuse throws, so *name is reached only
// when a name was found.
std::string Menus::moduleName(const std::string& op, hostapi::PluginRef plugin) const {
    std::optional<std::string> name;
    if (hooks_.moduleName) name = hooks_.moduleName(plugin);
    if (!name) {
        misuse(op + ": the module reference " + std::to_string(plugin) + " names no loaded module");
    }
    return *name;
}

// Never refuses. References recorded by addOtherPluginGroup come before a module's name, and any
// other unknown owner shows as an unloaded module, such as the maker of a submenu that other
// modules' items keep alive.
std::string Menus::ownerName(hostapi::PluginRef plugin) const {
    if (std::find(otherPlugins_.begin(), otherPlugins_.end(), plugin) != otherPlugins_.end()) {
        return "another plug-in";
    }
    std::optional<std::string> name;
    if (hooks_.moduleName) name = hooks_.moduleName(plugin);
    return name.value_or("an unloaded module");
}

// --- The host's side
// ------------------------------------------------------------------------------

hostapi::MenuGroupHandle Menus::addHostGroup(const std::string& name, int code) {
    MenuGroupEntry group;
    group.handle = nextGroup_++;
    group.name = name;
    group.code = code;
    groups_.push_back(group);
    return group.handle;
}

// Code 0 makes a top-level group with no opener, owned by maker. Any other code puts a submenu in
// the host group with that code; an unknown code returns 0 and nothing is written. The maker is
// recorded before either branch, so even a refused call makes ownerName show it as another
// plug-in.
hostapi::MenuGroupHandle Menus::addOtherPluginGroup(hostapi::PluginRef maker, int hostGroupCode,
                                                    const std::string& title) {
    otherPlugins_.push_back(maker);
    if (hostGroupCode == 0) {
        MenuGroupEntry group;
        group.handle = nextGroup_++;
        group.name = title;
        group.owner = maker;
        groups_.push_back(group);
        transcript_.add("menu added: top-level group " + quoted(title) + " by another plug-in");
        return group.handle;
    }
    const auto host = std::find_if(groups_.begin(), groups_.end(), [&](const MenuGroupEntry& g) {
        return g.owner == 0 && g.code != 0 && g.code == hostGroupCode;
    });
    if (host == groups_.end()) return 0;
    const hostapi::MenuGroupHandle submenu = insertSubmenu(host->handle, maker, title, 0);
    transcript_.add("menu added: " + pathOf(*findGroup(submenu)) + " by another plug-in");
    return submenu;
}

hostapi::MenuGroupHandle Menus::insertSubmenu(hostapi::MenuGroupHandle hostGroup,
                                              hostapi::PluginRef owner, const std::string& title,
                                              int options) {
    // Makes the two linked ends of a submenu: an opener item in hostGroup whose opens names the
    // new group, and the group whose parentItem names that opener. Both carry the title and the
    // owner, so erasing either end through eraseItem or eraseGroup erases the other.
    MenuItemEntry opener;
    opener.handle = nextItem_++;
    opener.group = hostGroup;
    opener.text = title;
    opener.owner = owner;
    MenuGroupEntry submenu;
    submenu.handle = nextGroup_++;
    submenu.name = title;
    submenu.parentItem = opener.handle;
    submenu.owner = owner;
    submenu.options = options;
    opener.opens = submenu.handle;
    items_.push_back(opener);
    groups_.push_back(submenu);
    return submenu.handle;
}

const MenuGroupEntry* Menus::findGroup(hostapi::MenuGroupHandle group) const {
    auto found = std::find_if(groups_.begin(), groups_.end(),
                              [&](const MenuGroupEntry& entry) { return entry.handle == group; });
    return found == groups_.end() ? nullptr : &*found;
}

const MenuItemEntry* Menus::findItem(hostapi::MenuItemHandle item) const {
    auto found = std::find_if(items_.begin(), items_.end(),
                              [&](const MenuItemEntry& entry) { return entry.handle == item; });
    return found == items_.end() ? nullptr : &*found;
}

// Group names need not be unique, so every group with that name is searched in list order, and the
// first matching item wins.
const MenuItemEntry* Menus::findItem(const std::string& groupName, const std::string& text) const {
    for (const auto& group : groups_) {
        if (group.name != groupName) continue;
        for (const auto& item : items_) {
            if (item.group == group.handle && item.text == text) return &item;
        }
    }
    return nullptr;
}

// Walks opener links outward. For example, a submenu "Tools" whose opener sits in the group
// "Preferences" gives "Preferences" > "Tools". The walk stops at a group with no opener, or at one
// whose opener's group is gone.
std::string Menus::pathOf(const MenuGroupEntry& group) const {
    const MenuItemEntry* opener = findItem(group.parentItem);
    if (opener == nullptr) return quoted(group.name);
    const MenuGroupEntry* outer = findGroup(opener->group);
    return (outer != nullptr ? pathOf(*outer) + " > " : std::string()) + quoted(group.name);
}

// Starts only from groups with no opener. Submenus are reached through their openers, so each one
// appears under its parent, in item order.
std::vector<std::string> Menus::describe() const {
    std::vector<std::string> lines;
    for (const auto& group : groups_) {
        if (group.parentItem == 0) describeGroup(group, lines);
    }
    return lines;
}

void Menus::describeGroup(const MenuGroupEntry& group, std::vector<std::string>& lines) const {
    std::string line = "menu group " + pathOf(group);
    if (group.owner != 0) {
        line += " of " + ownerName(group.owner) + ", options " + std::to_string(group.options);
    }
    lines.push_back(line);
    for (const auto& item : items_) {
        if (item.group != group.handle) continue;
        // An opener is not listed as an item; the submenu it opens is described in its place.
        if (item.opens != 0) {
            if (const MenuGroupEntry* submenu = findGroup(item.opens)) {
                describeGroup(*submenu, lines);
            }
            continue;
        }
        lines.push_back("menu item " + pathOf(group) + " > " + quoted(item.text) + " of " +
                        ownerName(item.owner));
    }
}

// unloaded_ keeps every forgotten module. So a submenu whose maker was forgotten earlier is still
// removed when a later forgetModule empties it.
void Menus::forgetModule(hostapi::PluginRef plugin) {
    unloaded_.push_back(plugin);
    std::vector<hostapi::MenuItemHandle> gone;
    for (const auto& item : items_) {
        // Openers are skipped here, because erasing one would take its submenu along with other
        // modules' items.
        if (item.owner == plugin && item.opens == 0) gone.push_back(item.handle);
    }
    // Handles are collected first because eraseItem changes items_ while the loop would still be
    // walking it.
    for (auto item : gone) eraseItem(item);
    // A submenu outlives its maker while other modules' items are in it; the last of those to go
    // takes it along. Emptied submenus may empty the one they lie in, so look again until none.
    for (bool removed = true; removed;) {
        removed = false;
        for (const auto& group : groups_) {
            const bool makerGone =
                std::find(unloaded_.begin(), unloaded_.end(), group.owner) != unloaded_.end();
            const bool empty =
                std::none_of(items_.begin(), items_.end(),
                             [&](const MenuItemEntry& item) { return item.group == group.handle; });
            if (group.owner != 0 && makerGone && empty) {
                eraseGroup(group.handle);
                removed = true;
                // eraseGroup changes groups_ under this range-for, so the scan stops and starts
                // again from the front. A pass that erases nothing ends the loop.
                break;
            }
        }
    }
}

// --- Checks
// ---------------------------------------------------------------------------------------

void Menus::checkGroupHandle(const std::string& op, hostapi::MenuGroupHandle group) const {
    // 0, or any value at or above the counter, was never issued. liveGroup relies on this to tell
    // such a handle apart from a group that was issued and then removed.
    if (group == 0 || group >= nextGroup_) {
        misuse(op + ": menu group " + std::to_string(group) + " names no menu group");
    }
}

void Menus::checkItemHandle(const std::string& op, hostapi::MenuItemHandle item) const {
    if (item == 0 || item >= nextItem_) {
        misuse(op + ": menu item " + std::to_string(item) + " names no menu item");
    }
}

const MenuGroupEntry& Menus::liveGroup(const std::string& op,
                                       hostapi::MenuGroupHandle group) const {
    checkGroupHandle(op, group);
    const MenuGroupEntry* entry = findGroup(group);
    if (entry == nullptr) misuse(op + ": menu group " + std::to_string(group) + " was removed");
    return *entry;
}

const MenuItemEntry& Menus::liveItem(const std::string& op, hostapi::MenuItemHandle item) const {
    checkItemHandle(op, item);
    const MenuItemEntry* entry = findItem(item);
    if (entry == nullptr) misuse(op + ": menu item " + std::to_string(item) + " was removed");
    return *entry;
}

// --- hostapi::MenuSuite
// ---------------------------------------------------------------------------

int Menus::groupCount() const {
    return static_cast<int>(groups_.size());
}

// An index out of range gives 0, not a misuse. Indices follow the order of groups_, which shifts
// when a group is erased.
hostapi::MenuGroupHandle Menus::groupAt(int index) const {
    if (index < 0 || index >= groupCount()) return 0;
    return groups_.at(static_cast<std::size_t>(index)).handle;
}

// A handle that was never issued is a misuse, but a removed group only gives false.
bool Menus::groupExists(hostapi::MenuGroupHandle group) const {
    checkGroupHandle("groupExists", group);
    return findGroup(group) != nullptr;
}

std::string Menus::groupName(hostapi::MenuGroupHandle group) const {
    return liveGroup("groupName", group).name;
}

hostapi::MenuItemHandle Menus::groupParentItem(hostapi::MenuGroupHandle group) const {
    return liveGroup("groupParentItem", group).parentItem;
}

std::string Menus::itemText(hostapi::MenuItemHandle item) const {
    return liveItem("itemText", item).text;
}

int Menus::groupItemCount(hostapi::MenuGroupHandle group) const {
    liveGroup("groupItemCount", group);
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(),
                      [&](const MenuItemEntry& item) { return item.group == group; }));
}

hostapi::MenuGroupHandle Menus::addSubmenu(hostapi::PluginRef plugin, int hostGroupCode,
                                           const std::string& title, int options) {
    const std::string who = moduleName("addSubmenu", plugin);
    auto host = std::find_if(groups_.begin(), groups_.end(), [&](const MenuGroupEntry& group) {
        // A hostGroupCode of 0 matches no group, so addSubmenu refuses it.
        return group.owner == 0 && group.code != 0 && group.code == hostGroupCode;
    });
    // A missing host group is not a misuse: the transcript notes the refusal and 0 is returned.
    if (host == groups_.end()) {
        transcript_.add("menu refused: " + who + " asked for the submenu " + quoted(title) +
                        " in the host group " + std::to_string(hostGroupCode) +
                        ", which does not exist");
        return 0;
    }
    const hostapi::MenuGroupHandle submenu = insertSubmenu(host->handle, plugin, title, options);
    transcript_.add("menu added: " + pathOf(*findGroup(submenu)) + " by " + who);
    return submenu;
}

hostapi::MenuItemHandle Menus::addItem(hostapi::PluginRef plugin, hostapi::MenuGroupHandle group,
                                       const std::string& text) {
    const std::string who = moduleName("addItem", plugin);
    // into refers into groups_. The push to items_ below leaves it valid for the transcript line.
    const MenuGroupEntry& into = liveGroup("addItem", group);
    MenuItemEntry item;
    item.handle = nextItem_++;
    item.group = group;
    item.text = text;
    item.owner = plugin;
    items_.push_back(item);
    transcript_.add("menu added: " + pathOf(into) + " > " + quoted(text) + " by " + who);
    return item.handle;
}

bool Menus::removeGroup(hostapi::PluginRef plugin, hostapi::MenuGroupHandle group) {
    const std::string who = moduleName("removeGroup", plugin);
    checkGroupHandle("removeGroup", group);
    const MenuGroupEntry* entry = findGroup(group);
    // A group that was already removed gives false and nothing is written. Only host groups (owner
    // 0) are refused as misuse.
    if (entry == nullptr) return false;
    if (entry->owner == 0) {
        misuse("removeGroup: the menu group " + quoted(entry->name) +
               " is the host's own and cannot be removed");
    }
    // Written before eraseGroup, because pathOf needs the group and its opener still in place.
    transcript_.add("menu removed: " + pathOf(*entry) + " by " + who);
    eraseGroup(group);
    return true;
}

bool Menus::removeItem(hostapi::PluginRef plugin, hostapi::MenuItemHandle item) {
    const std::string who = moduleName("removeItem", plugin);
    checkItemHandle("removeItem", item);
    const MenuItemEntry* entry = findItem(item);
    if (entry == nullptr) return false;
    // A module may remove only its own items. Removing its own opener also removes the submenu
    // behind it, through eraseItem.
    if (entry->owner != plugin) {
        misuse("removeItem: the menu item " + quoted(entry->text) + " belongs to another module");
    }
    const MenuGroupEntry* group = findGroup(entry->group);
    transcript_.add("menu removed: " + (group != nullptr ? pathOf(*group) + " > " : std::string()) +
                    quoted(entry->text) + " by " + who);
    eraseItem(item);
    return true;
}

// eraseGroup and eraseItem call each other. A group takes its items, each opener among them takes
// its submenu, and last the group's own opener goes. The group is erased before its opener, so
// when eraseItem(opener) calls back for the same group, findGroup finds nothing and the recursion
// ends.
void Menus::eraseGroup(hostapi::MenuGroupHandle group) {
    const MenuGroupEntry* entry = findGroup(group);
    if (entry == nullptr) return;
    // Copied because entry points into groups_ and dangles after erase_if.
    const hostapi::MenuItemHandle opener = entry->parentItem;
    std::erase_if(groups_, [&](const MenuGroupEntry& g) { return g.handle == group; });
    // Everything inside goes with it, submenus and their contents too.
    std::vector<hostapi::MenuItemHandle> inside;
    for (const auto& item : items_) {
        if (item.group == group) inside.push_back(item.handle);
    }
    for (auto item : inside) eraseItem(item);
    eraseItem(opener);
}

void Menus::eraseItem(hostapi::MenuItemHandle item) {
    const MenuItemEntry* entry = findItem(item);
    if (entry == nullptr) return;
    // Copied before the erase, as in eraseGroup. A nonzero opens takes the submenu along with the
    // item.
    const hostapi::MenuGroupHandle opens = entry->opens;
    std::erase_if(items_, [&](const MenuItemEntry& i) { return i.handle == item; });
    if (opens != 0) eraseGroup(opens);
}

}  // namespace host
