// The About box: the submenu the maker's plug-ins share, the dialog and its buttons.
#include "mv/about.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/update_fixture.h"
#include "hdi/core/plugin_main.h"
#include "support/kit_scope.h"

namespace {

using testing_support::updateDialogShown;

// Keeps only the lines whose text contains "About" followed by " >", which are the entries nested
// under the About group. The bare line for the About group has nothing after its title, so it is
// left out. That lets the last test expect an empty list once the plug-in's item and submenu are
// gone.
std::vector<std::string> aboutMenus(const host::HostApp& app) {
    std::vector<std::string> lines;
    for (const auto& line : app.menuList().describe()) {
        if (line.find("\"About\" >") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// Trevale.aip and Other.aip are loaded into one host. The expected listing has a single submenu,
// owned by the first module, with one item from each, so the second module reused the first's
// submenu. At shut-down both items go first, and only then the submenu, removed by Other.aip as
// the last of the two.
TEST(AboutMenu, TwoPluginsShareOneSubmenuAndTheLastToGoRemovesIt) {
    ModuleHost host;
    host.load();
    host.load("Other");
    host.app().startUp();
    EXPECT_EQ(aboutMenus(host.app()),
              (std::vector<std::string>{
                  "menu group \"About\" > \"About Morvane Plugins\" of Trevale (Trevale.aip), "
                  "options 1",
                  "menu item \"About\" > \"About Morvane Plugins\" > \"Trevale...\" of Trevale "
                  "(Trevale.aip)",
                  "menu item \"About\" > \"About Morvane Plugins\" > \"Trevale...\" of Trevale "
                  "(Other.aip)",
              }));
    host.app().shutDown();
    std::vector<std::string> removed;
    for (const auto& line : host.app().transcript()) {
        // rfind with a start position of 0 can only match at 0, so this is a starts-with test on
        // each transcript line.
        if (line.rfind("menu removed: \"About\"", 0) == 0) removed.push_back(line);
    }
    EXPECT_EQ(removed,
              (std::vector<std::string>{
                  "menu removed: \"About\" > \"About Morvane Plugins\" > \"Trevale...\" by "
                  "Trevale (Trevale.aip)",
                  "menu removed: \"About\" > \"About Morvane Plugins\" > \"Trevale...\" by "
                  "Trevale (Other.aip)",
                  "menu removed: \"About\" > \"About Morvane Plugins\" by Trevale (Other.aip)",
              }));
}

// Each case lists submenus another module made in the About group before this plug-in adds its
// menu, and takenIndex names the one it must reuse. The first three titles differ from "About
// Morvane Plugins" only in case, a doubled space or a trailing space, and each leads to a new
// submenu. With two exact matches the first is taken: index 0, or 1 when a near miss comes first.
TEST(AboutMenu, OnlyASubmenuOfExactlyThatTitleIsTakenTheFirstOfTwo) {
    struct Case {
        std::vector<std::string> titles;  // submenus already in the About group
        int takenIndex;                   // which of them gets the item; -1: a new one
    };
    const std::vector<Case> cases = {
        {{"about Morvane Plugins"}, -1},
        {{"About  Morvane Plugins"}, -1},
        {{"About Morvane Plugins "}, -1},
        {{"About Morvane Plugins", "About Morvane Plugins"}, 0},
        {{"About Morvane", "About Morvane Plugins", "About Morvane Plugins"}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.titles.back());
        ModuleHost host;
        // Another loaded module made the submenus.
        const hostapi::PluginRef other = host.load("Other");
        std::vector<hostapi::MenuGroupHandle> made;
        for (const auto& title : test.titles) {
            made.push_back(host.app().menus().addSubmenu(other, hostapi::menuGroupAbout, title, 1));
        }
        const hostapi::PluginRef plugin = host.app().loadLinkedModule(&PluginMain, "TrevalePlugin");
        KitScope scope(host.app(), plugin);
        mv::About about;
        about.addMenu();
        // A handle of 0 marks the cases with no submenu to reuse. The plug-in's group must then be
        // none of those made, and must carry exactly the shared title.
        const hostapi::MenuGroupHandle expected =
            test.takenIndex < 0 ? 0 : made.at(static_cast<std::size_t>(test.takenIndex));
        if (expected != 0) {
            EXPECT_EQ(about.menuGroup.hostHandle(), expected);
        } else {
            EXPECT_EQ(std::count(made.begin(), made.end(), about.menuGroup.hostHandle()), 0);
            EXPECT_EQ(about.menuGroup.name(), "About Morvane Plugins");
        }
        // The other module made only submenus and no items, so a reused group and a new one both
        // hold just this plug-in's single item.
        EXPECT_EQ(about.menuGroup.itemCount(), 1);
        about.removeMenu();
    }
}

// The dialog, opened from the About submenu of a started plug-in.
struct AboutBox : UpdateTest {
    // The answer 16.21 is this release, shown in the dialog as "Version 16.2.1", so a check
    // started from the dialog finds nothing newer.
    void SetUp() override { startNotDue("body=16.21"); }
    // The script for the dialog titled "About Trevale" is queued before the item is chosen, so the
    // actions are ready as the dialog opens. The item is reached through the shared "About Morvane
    // Plugins" submenu.
    void show(const std::string& actions) {
        script("\"About Trevale\": " + actions);
        app().chooseMenuItem("About Morvane Plugins", "Trevale...");
    }
};

TEST_F(AboutBox, ShowsTheLogoVersionAndCopyrightWithTheSecondRowOfButtons8UnitsLower) {
    show("read; click \"OK\"");
    const std::vector<std::string> expected = {
        "  button 1: \"\", cancel, enabled, frame 310,0 0x24",
        "  label 1: picture 16500 16500 16500 16500, enabled, frame 0,0 300x104",
        "  label 2: \"Version 16.2.1\", enabled, frame 20,116 260x14",
        "  label 3: \"\u00a9 2026 Morvane. All rights reserved.\", enabled, frame 20,130 260x14",
        "  button 2: \"Check for updates\", enabled, frame 20,196 155x24",
        "  button 3: \"Web site\", enabled, frame 185,196 95x24",
        "  button 4: \"Acknowledgements\", enabled, frame 20,228 155x24",
        "  button 5: \"OK\", default, enabled, frame 185,228 95x24",
    };
    // Each expected widget line must occur exactly once, and the whole transcript is printed when
    // one does not.
    for (const auto& line : expected) EXPECT_EQ(lines(line), 1) << line << "\n" << transcript();
    // A second showing is the same dialog.
    show("read label 2; press escape");
    EXPECT_EQ(lines("  label 2: \"Version 16.2.1\""), 2);
}

// Web site opens the browser and Acknowledgements shows an alert, but neither ends the dialog;
// only the closing action does. The shut-down and fresh start at the end of each pass are why
// every count here is expected to be exactly 1.
TEST_F(AboutBox, WebSiteAndAcknowledgementsKeepItOpenAndOkEnterEscapeCloseIt) {
    for (const char* closing : {"click \"OK\"", "press enter", "press escape"}) {
        SCOPED_TRACE(closing);
        show(std::string("click \"Web site\"; click \"Acknowledgements\"; ") + closing);
        EXPECT_EQ(lines("browser opens https://www.morvane.example/"), 1);
        EXPECT_EQ(alerts(), std::vector<std::string>{"This product was built using Hot Door CORE ; "
                                                     "(https://www.hotdoor.example)"});
        EXPECT_EQ(lines("dialog \"About Trevale\" ended"), 1);
        app().shutDown();
        startNotDue("body=16.21");
    }
}

// The About dialog is ended first. The update dialog appears only once its own script is queued
// and the answer has arrived, so its count is 0 just after closing and 1 after waiting.
TEST_F(AboutBox, CheckForUpdatesClosesItThenChecks) {
    show("click \"Check for updates\"");
    EXPECT_EQ(lines("dialog \"About Trevale\" ended"), 1);
    EXPECT_EQ(lines(updateDialogShown), 0);
    script("\"Update Trevale\": press escape");
    waitForAnswer();
    EXPECT_EQ(lines(updateDialogShown), 1);
}

// The host is never started here. Choosing the item leaves no dialog line in the transcript, and
// removeMenu leaves nothing beneath the About group.
TEST(AboutMenu, TheItemChosenBeforeTheDialogIsBuiltShowsNothing) {
    ModuleHost host;
    const hostapi::PluginRef plugin = host.loadLinked();
    KitScope scope(host.app(), plugin);
    mv::About about;
    about.addMenu();
    host.app().chooseMenuItem("About Morvane Plugins", "Trevale...");
    for (const auto& line : host.app().transcript())
        EXPECT_EQ(line.find("dialog"), std::string::npos) << line;
    about.removeMenu();
    EXPECT_TRUE(aboutMenus(host.app()).empty());
}

}  // namespace
