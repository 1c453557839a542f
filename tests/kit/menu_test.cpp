// The kit's menu groups and items on the stand-in host, and an item chosen by the user reaching
// its callback.
#include <gtest/gtest.h>

#include "hdi/core/callback.h"
#include "hdi/core/illustrator.h"
#include "hdi/core/menu_group.h"
#include "hdi/core/menu_item.h"
#include "host/failure.h"
#include "menu_data.h"
#include "support/kit_scope.h"
#include "support/module_host.h"

namespace hdi::core {
namespace {

struct Counter {
    int hits = 0;
    // Counts how many times a menu item's callback has run.
    void hit() { ++hits; }
};

// A host with the linked plug-in loaded (not started) and the kit pointed at it.
struct KitMenus : testing::Test {
    ModuleHost host;
    // Members are initialised in the order they are declared: the plug-in is loaded from host, and
    // kit then uses both. Reordering these lines would use a member before it is made.
    hostapi::PluginRef plugin = host.loadLinked();
    KitScope kit{host.app(), plugin};
    // The kit's record of the items outlives a test, as the module's static objects do.
    ~KitMenus() override { internal::forgetMenuItems(); }
};

TEST_F(KitMenus, GroupsFromTheHostSayWhetherTheyAreSubmenusAndWhatTheyAreCalled) {
    // The host group named "Morvane Plugins" becomes the top-level group at index 2, and made is
    // the submenu group after it at index 3, four groups in all.
    host.app().menus().addHostGroup("Morvane Plugins", 0);
    const MenuGroup made(PreferencesMenuGroup, "Morvane Plugins", true, 0, 0, 0);
    ASSERT_FALSE(made.isEmpty());
    EXPECT_FALSE(made.isTopLevel());
    EXPECT_EQ(made.name(), "Morvane Plugins");

    Illustrator* app = Illustrator::instance();
    ASSERT_EQ(app->menuGroupCount(), 4);
    // An index past the last group gives nullptr rather than failing.
    EXPECT_EQ(app->menuGroupAt(4), nullptr);
    const auto about = app->menuGroupAt(0);
    EXPECT_TRUE(about->isTopLevel());
    EXPECT_EQ(about->name(), "About");
    const auto topLevel = app->menuGroupAt(2);
    EXPECT_TRUE(topLevel->isTopLevel());
    EXPECT_EQ(topLevel->name(), "Morvane Plugins");
    const auto found = app->menuGroupAt(3);
    // The group found by index and made refer to the same host group and parent item.
    EXPECT_EQ(found->hostHandle(), made.hostHandle());
    EXPECT_EQ(found->parentItemHandle(), made.parentItemHandle());
    EXPECT_FALSE(found->isTopLevel());

    // The flag reaches the host as option 1.
    EXPECT_EQ(host.app().menuList().findGroup(made.hostHandle())->options, 1);
    const MenuGroup plain(AboutMenuGroup, "Plain", false, 0, 0, 0);
    EXPECT_EQ(host.app().menuList().findGroup(plain.hostHandle())->options, 0);
}

TEST_F(KitMenus, ARemovedGroupLeavesEveryWrapperOfItEmptyAndTakesNoItem) {
    MenuGroup group(AboutMenuGroup, "Gone", true, 0, 0, 0);
    const MenuGroup copy = group;
    // A copy shares the host group, so removing it through one wrapper empties both. Removing it
    // again, or removing from a default-made group, does nothing.
    group.removeFromHost();
    group.removeFromHost();  // nothing left to remove
    EXPECT_NO_THROW(MenuGroup().removeFromHost());
    EXPECT_TRUE(group.isEmpty());
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.name(), "");

    Counter counter;
    // An item added to a removed group stays empty and never reaches the host's item list.
    const MenuItem item(copy, "Late", __Callback<Counter>(&counter, &Counter::hit));
    EXPECT_TRUE(item.isEmpty());
    EXPECT_TRUE(host.app().menuList().items().empty());

    // A group the host refuses to make is empty too.
    EXPECT_TRUE(MenuGroup(11, "Nowhere", true, 0, 0, 0).isEmpty());
}

TEST_F(KitMenus, AChosenItemRunsItsCallbackUntilItIsRemoved) {
    const MenuGroup group(PreferencesMenuGroup, "Morvane Plugins", true, 0, 0, 0);
    Counter first, second;
    MenuItem item(group, "Trevale...", __Callback<Counter>(&first, &Counter::hit));
    MenuItem kept;
    // After the assignment kept and item name the same host item, so a change made through either
    // affects both.
    kept = item;

    host.app().chooseMenuItem("Morvane Plugins", "Trevale...");
    EXPECT_EQ(first.hits, 1);
    kept.setCallback(__Callback<Counter>(&second, &Counter::hit));  // copies name one item
    host.app().chooseMenuItem("Morvane Plugins", "Trevale...");
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.hits, 1);
    EXPECT_TRUE(host.app().transcriptLog().contains("menu \"Morvane Plugins\" > \"Trevale...\""));

    // Removing through kept empties item as well. Choosing the item afterwards throws HostFailure
    // and runs no callback, so second stays at 1.
    kept.removeFromHost();
    EXPECT_TRUE(item.isEmpty());
    EXPECT_THROW(host.app().chooseMenuItem("Morvane Plugins", "Trevale..."), host::HostFailure);
    EXPECT_EQ(second.hits, 1);
}

TEST_F(KitMenus, TheUserCannotChooseWhatIsNoItem) {
    const MenuGroup group(PreferencesMenuGroup, "Morvane Plugins", true, 0, 0, 0);
    const struct {
        const char* group;
        const char* item;
        const char* failure;
    } cases[] = {
        {"Morvane Plugins", "Nothing", "the menus have no item \"Morvane Plugins\" > \"Nothing\""},
        {"About", "Morvane Plugins", "the menus have no item \"About\" > \"Morvane Plugins\""},
        {"Preferences", "Morvane Plugins",
         "the menu item \"Preferences\" > \"Morvane Plugins\" opens a submenu"},
    };
    for (const auto& tested : cases) {
        try {
            // Every case must throw, and the message tells apart a missing item from an entry that
            // only opens a submenu.
            host.app().chooseMenuItem(tested.group, tested.item);
            ADD_FAILURE() << tested.item << " was chosen";
        } catch (const host::HostFailure& failure) {
            EXPECT_STREQ(failure.what(), tested.failure);
        }
    }
}

TEST_F(KitMenus, TheMenusAreListedIntoTheTranscript) {
    const MenuGroup group(PreferencesMenuGroup, "Morvane Plugins", true, 0, 0, 0);
    Counter counter;
    const MenuItem item(group, "Trevale...", __Callback<Counter>(&counter, &Counter::hit));
    host.app().listMenus();
    const auto& lines = host.app().transcript();
    // The listing takes the last five transcript lines: a header, the two groups the host
    // provides, the plug-in's group and its item.
    const std::vector<std::string> listed(lines.end() - 5, lines.end());
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "menus:", "  menu group \"About\"", "  menu group \"Preferences\"",
                          "  menu group \"Preferences\" > \"Morvane Plugins\" of TrevalePlugin "
                          "((linked)), options 1",
                          "  menu item \"Preferences\" > \"Morvane Plugins\" > \"Trevale...\" of "
                          "TrevalePlugin ((linked))"}));
}

}  // namespace
}  // namespace hdi::core
