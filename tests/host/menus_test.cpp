// The host's menus: its own groups, modules' submenus and items, their order and their removal.
#include "host/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostapi/suites.h"

namespace host {
namespace {

// unknown is never in loaded, so the name hook answers nothing for it.
constexpr hostapi::PluginRef first = 1, second = 2, unknown = 9;

// Menus with two loaded modules, "A" and "B".
struct MenusFixture : testing::Test {
    Transcript transcript;
    std::vector<hostapi::PluginRef> loaded{first, second};
    // The hook reads loaded each time it is called, so unload changes which modules Menus can
    // name. transcript and loaded are declared first so they exist when menus is built.
    Menus menus{
        transcript,
        MenuHooks{.moduleName = [this](hostapi::PluginRef plugin) -> std::optional<std::string> {
            for (auto ref : loaded) {
                if (ref == plugin) return plugin == first ? "A" : "B";
            }
            return std::nullopt;
        }}};

    // Lists every group by index, host groups and submenus alike.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (int i = 0; i < menus.groupCount(); ++i)
            result.push_back(menus.groupName(menus.groupAt(i)));
        return result;
    }
    // Drops the module from loaded before forgetModule, so from then on the hook treats it as
    // unloaded.
    void unload(hostapi::PluginRef plugin) {
        std::erase(loaded, plugin);
        menus.forgetModule(plugin);
    }
};

TEST_F(MenusFixture, GroupsAreEnumeratedInTheOrderTheyWereMadeAndKeepItAfterARemoval) {
    // The host's two groups exist before any module adds a submenu.
    EXPECT_EQ(names(), (std::vector<std::string>{"About", "Preferences"}));
    EXPECT_EQ(menus.groupParentItem(menus.groupAt(0)), 0u);  // the host's groups are top-level

    const auto one = menus.addSubmenu(first, hostapi::menuGroupPreferences, "One", 1);
    const auto two = menus.addSubmenu(second, hostapi::menuGroupAbout, "Two", 0);
    menus.addSubmenu(first, hostapi::menuGroupPreferences, "Three", 0);
    // Submenus are listed in creation order, whichever host group holds their opener: Two, under
    // About, still comes after One.
    EXPECT_EQ(names(), (std::vector<std::string>{"About", "Preferences", "One", "Two", "Three"}));
    // Both -1 and 5, one past the last of the five groups, give 0.
    EXPECT_EQ(menus.groupAt(-1), 0u);
    EXPECT_EQ(menus.groupAt(5), 0u);

    // The opening item carries the title; it lies in the host's group of the code given.
    const auto opener = menus.groupParentItem(one);
    ASSERT_NE(opener, 0u);
    EXPECT_EQ(menus.itemText(opener), "One");
    // groupAt(1) is Preferences, the host group named by menuGroupPreferences.
    EXPECT_EQ(menus.findItem(opener)->group, menus.groupAt(1));

    // The first module may remove a submenu that the second made. Three then moves up, and the
    // order is kept.
    EXPECT_TRUE(menus.removeGroup(first, two));
    EXPECT_EQ(names(), (std::vector<std::string>{"About", "Preferences", "One", "Three"}));
}

TEST_F(MenusFixture, AnUnknownHostGroupCodeIsRefused) {
    // An unknown group code is refused with 0 and a transcript line that names the module through
    // the hook. It is not thrown as misuse.
    EXPECT_EQ(menus.addSubmenu(first, 11, "Lost", 0), 0u);
    EXPECT_EQ(menus.groupCount(), 2);
    EXPECT_TRUE(transcript.contains("menu refused: A asked for the submenu \"Lost\""));
}

TEST_F(MenusFixture, RemovingASubmenuTakesItsOpenerAndEverythingInside) {
    const auto outer = menus.addSubmenu(first, hostapi::menuGroupPreferences, "Outer", 0);
    const auto mine = menus.addItem(first, outer, "Mine");
    const auto theirs = menus.addItem(second, outer, "Theirs");
    const auto opener = menus.groupParentItem(outer);

    // Either module may remove a submenu they share: the other's item goes with it.
    EXPECT_TRUE(menus.removeGroup(second, outer));
    EXPECT_FALSE(menus.groupExists(outer));
    EXPECT_EQ(menus.findItem(opener), nullptr);
    EXPECT_EQ(menus.findItem(mine), nullptr);
    EXPECT_EQ(menus.findItem(theirs), nullptr);
    EXPECT_EQ(menus.describe(),
              (std::vector<std::string>{"menu group \"About\"", "menu group \"Preferences\""}));

    // The other module removing what is already gone is told so, and is no misuse.
    EXPECT_FALSE(menus.removeGroup(first, outer));
    // removeItem likewise returns false for an item that went with its group.
    EXPECT_FALSE(menus.removeItem(first, mine));
}

struct MisuseCase {
    std::string what;
    std::string rule;  // how the rule starts
    std::function<void()> call;
};

TEST_F(MenusFixture, MisuseIsReportedAndThrown) {
    const auto group = menus.addSubmenu(first, hostapi::menuGroupPreferences, "G", 0);
    const auto item = menus.addItem(first, group, "Mine");
    // gone is made and removed at once, so addItem can be tried on a removed group. That case has
    // its own rule text, apart from a never-issued group like 99.
    const auto gone = menus.addSubmenu(first, hostapi::menuGroupAbout, "Gone", 0);
    menus.removeGroup(first, gone);

    const std::vector<MisuseCase> cases = {
        {"a never issued group", "removeGroup: menu group 99 names no menu group",
         [&] { menus.removeGroup(first, 99); }},
        {"the host's own group", "removeGroup: the menu group \"About\" is the host's own",
         [&] { menus.removeGroup(first, menus.groupAt(0)); }},
        {"another module's item", "removeItem: the menu item \"Mine\" belongs to another module",
         [&] { menus.removeItem(second, item); }},
        {"an item in a removed group",
         "addItem: menu group " + std::to_string(gone) + " was removed",
         [&] { menus.addItem(first, gone, "Late"); }},
        {"an unknown module", "addItem: the module reference 9 names no loaded module",
         [&] { menus.addItem(unknown, group, "Stray"); }},
    };
    for (const auto& tested : cases) {
        try {
            tested.call();
            ADD_FAILURE() << tested.what << ": no misuse reported";
        } catch (const hostapi::Misuse& misuse) {
            const std::string text = misuse.what();
            // rfind at position 0 matches only at the start, so the text must begin with the suite
            // name and the rule.
            EXPECT_EQ(text.rfind("MenuSuite::" + tested.rule, 0), 0u)
                << tested.what << ": " << text;
        }
    }
    // None of the refused calls removed the item, not even removeItem by the other module.
    EXPECT_NE(menus.findItem(item), nullptr);
}

TEST_F(MenusFixture, AnUnloadedModulesItemsGoAndASharedSubmenuGoesWithTheLastItemInIt) {
    const auto shared = menus.addSubmenu(first, hostapi::menuGroupPreferences, "Shared", 1);
    menus.addItem(first, shared, "A...");
    menus.addItem(second, shared, "B...");
    const auto onlyMine = menus.addSubmenu(second, hostapi::menuGroupAbout, "Mine", 0);
    menus.addItem(second, onlyMine, "B...");
    // describe orders entries by host group, not by creation: Mine, made last, is listed under
    // About before Shared.
    EXPECT_EQ(menus.describe(),
              (std::vector<std::string>{
                  "menu group \"About\"", "menu group \"About\" > \"Mine\" of B, options 0",
                  "menu item \"About\" > \"Mine\" > \"B...\" of B", "menu group \"Preferences\"",
                  "menu group \"Preferences\" > \"Shared\" of A, options 1",
                  "menu item \"Preferences\" > \"Shared\" > \"A...\" of A",
                  "menu item \"Preferences\" > \"Shared\" > \"B...\" of B"}));

    // The maker of the shared submenu goes first: B's item keeps it.
    unload(first);
    // A's item is gone, but Shared stays because B's item is still in it; its maker now shows as
    // an unloaded module.
    EXPECT_EQ(menus.describe(),
              (std::vector<std::string>{
                  "menu group \"About\"", "menu group \"About\" > \"Mine\" of B, options 0",
                  "menu item \"About\" > \"Mine\" > \"B...\" of B", "menu group \"Preferences\"",
                  "menu group \"Preferences\" > \"Shared\" of an unloaded module, options 1",
                  "menu item \"Preferences\" > \"Shared\" > \"B...\" of B"}));

    unload(second);
    EXPECT_EQ(menus.describe(),
              (std::vector<std::string>{"menu group \"About\"", "menu group \"Preferences\""}));
    // Only the host's two groups are left, and no items.
    EXPECT_EQ(menus.groupCount(), 2);
    EXPECT_TRUE(menus.items().empty());
}

}  // namespace
}  // namespace host
