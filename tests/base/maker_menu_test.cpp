// The maker's Preferences submenu, shared by every plug-in of the maker that a host loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/dialog_script.h"
#include "support/module_host.h"

namespace {

TEST(MakerMenu, TwoPluginsShareOneSubmenuAndATopLevelGroupOfThatNameIsNotTaken) {
    ModuleHost host;
    host.app().menus().addHostGroup("Morvane Plugins", 0);
    host.load();
    host.load("Other");
    host.app().startUp();

    EXPECT_EQ(host.app().menuList().describe(),
              (std::vector<std::string>{
                  "menu group \"About\"",
                  "menu group \"About\" > \"About Morvane Plugins\" of Trevale (Trevale.aip), "
                  "options 1",
                  "menu item \"About\" > \"About Morvane Plugins\" > \"Trevale...\" of Trevale "
                  "(Trevale.aip)",
                  "menu item \"About\" > \"About Morvane Plugins\" > \"Trevale...\" of Trevale "
                  "(Other.aip)",
                  "menu group \"Preferences\"",
                  "menu group \"Preferences\" > \"Morvane Plugins\" of Trevale (Trevale.aip), "
                  "options 1",
                  "menu item \"Preferences\" > \"Morvane Plugins\" > \"Trevale...\" of Trevale "
                  "(Trevale.aip)",
                  "menu item \"Preferences\" > \"Morvane Plugins\" > \"Trevale...\" of Trevale "
                  "(Other.aip)",
                  "menu group \"Morvane Plugins\"",
              }));

    // The item reaches its plug-in, which shows its preferences dialog.
    host.app().ui().prepareDialog(host::parseDialogScript("\"Trevale Preferences\": press escape"));
    host.app().chooseMenuItem("Morvane Plugins", "Trevale...");
    EXPECT_EQ(host.app().lastStatus(), hostapi::statusOk);

    // Shut-down leaves the items to the host; they go when their plug-ins are unloaded.
    host.app().shutDown();
    EXPECT_EQ(host.app().menuList().describe(),
              (std::vector<std::string>{"menu group \"About\"", "menu group \"Preferences\"",
                                        "menu group \"Morvane Plugins\""}));
}

}  // namespace
