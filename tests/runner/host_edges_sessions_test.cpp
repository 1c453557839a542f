// Edges of the host that only a session reaches: menus that other plug-ins made, start-up in two
// steps, and what the transcript shows of focus, cursors and the host's closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session_run.h"

namespace {

const std::string madeByTrevale = "menu added: \"About\" > \"About Morvane Plugins\" by Trevale";
const std::string itemAdded =
    "menu added: \"About\" > \"About Morvane Plugins\" > \"Trevale...\" by Trevale";

struct MenuCase {
    const char* name;
    std::string otherMenus;
    bool sharedSubmenuFound;  // the item goes into the other plug-in's submenu
};

class SharedSubmenu : public testing::TestWithParam<MenuCase> {};

// The shared submenu is a submenu whose title is exactly the wanted one; anything else leaves
// the plug-in to make its own.
TEST_P(SharedSubmenu, IsFoundOnlyUnderItsExactTitle) {
    const MenuCase& c = GetParam();
    const SessionOutcome outcome = runSessionText(c.otherMenus + "load\nstart\nquit\n");
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    EXPECT_EQ(outcome.has(madeByTrevale + " ("), !c.sharedSubmenuFound) << outcome.text();
    // Wherever the submenu found lies.
    EXPECT_TRUE(outcome.has("\"About Morvane Plugins\" > \"Trevale...\" by Trevale"))
        << outcome.text();
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SharedSubmenu,
    testing::Values(MenuCase{"None", "", false},
                    MenuCase{"ExactTitle", "other submenu \"About Morvane Plugins\" about\n", true},
                    MenuCase{"OtherCase", "other submenu \"About morvane plugins\" about\n", false},
                    MenuCase{"TrailingBlank", "other submenu \"About Morvane Plugins \" about\n",
                             false},
                    MenuCase{"InAnotherHostGroup",
                             "other submenu \"About Morvane Plugins\" preferences\n", true},
                    MenuCase{"TopLevelGroup", "other group \"About Morvane Plugins\"\n", false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(SharedSubmenus, OfTwoWithTheTitleTheLowerIndexTakesTheItem) {
    const SessionOutcome outcome = runSessionText(
        "other submenu \"About Morvane Plugins\" about\n"
        "other group \"Morvane Plugins\"\n"
        "other submenu \"About Morvane Plugins\" about\n"
        "other submenu \"Morvane Plugins\" preferences\n"
        "load\nstart\nmenus\nquit\n");
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    const std::string otherAbout =
        "  menu group \"About\" > \"About Morvane Plugins\" of another plug-in";
    EXPECT_TRUE(holdsInOrder(
        outcome,
        {"menus:", otherAbout,
         "  menu item \"About\" > \"About Morvane Plugins\" > \"Trevale...\" of Trevale",
         otherAbout, "  menu group \"Preferences\" > \"Morvane Plugins\" of another plug-in",
         "  menu item \"Preferences\" > \"Morvane Plugins\" > \"Trevale...\" of Trevale",
         "  menu group \"Morvane Plugins\" of another plug-in"}));
    EXPECT_FALSE(outcome.has("menu added: \"Preferences\" > \"Morvane Plugins\" by Trevale"));
}

// Other plug-ins make their menus again when the host starts again.
TEST(SharedSubmenus, OtherPluginsMenusComeBackAfterARestart) {
    const SessionOutcome outcome = runSessionText(
        "other submenu \"About Morvane Plugins\" about\nload\nstart\nrestart\nquit\n");
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    EXPECT_TRUE(holdsInOrder(outcome, {"restart", "by another plug-in", itemAdded}));
    EXPECT_FALSE(outcome.has(madeByTrevale + " (")) << outcome.text();
}

// Between start-up and post-start-up the About item exists but its dialog is not built yet:
// choosing it shows nothing; after post-start-up it shows the dialog.
TEST(StartUpInTwoSteps, TheAboutItemShowsNothingBeforePostStartUp) {
    const SessionOutcome outcome = runSessionText(
        "load\nstart-up\n"
        "menu \"About Morvane Plugins\" \"Trevale...\"\n"
        "post-start-up\n"
        "dialog \"About Trevale\": click \"OK\"\n"
        "menu \"About Morvane Plugins\" \"Trevale...\"\nquit\n");
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    EXPECT_TRUE(holdsInOrder(
        outcome, {"start-up Trevale", itemAdded, "menu \"About Morvane Plugins\" > \"Trevale...\"",
                  "post-start-up Trevale", "menu \"About Morvane Plugins\" > \"Trevale...\"",
                  "dialog \"About Trevale\" from Trevale"}));
    EXPECT_FALSE(holdsInOrder(outcome, {"menu \"About Morvane Plugins\"",
                                        "dialog \"About Trevale\" from", "post-start-up"}));
}

TEST(StartUpInTwoSteps, PostStartUpNeedsAModuleThatStartedUp) {
    for (const char* text : {"load\npost-start-up\n", "load\nstart\npost-start-up\n"}) {
        const SessionOutcome outcome = runSessionText(text);
        EXPECT_NE(outcome.status, 0) << text;
        EXPECT_NE(outcome.errors.find("no module has started up and waits for post-start-up"),
                  std::string::npos)
            << outcome.errors;
        EXPECT_TRUE(outcome.lines.empty()) << outcome.text();
    }
}

// The cursor each tool sets, written once per change; the crosshair on choosing either tool.
TEST(TranscriptShows, EveryCursorChange) {
    const SessionOutcome outcome = runSessionText(
        "load\nstart\nnew document 400 300\ntool Dunmaro\nmove 10 10\nmove 20 20\n"
        "down 20 20\nup 20 20\ntool Orthavel\nmove 30 30\nquit\n");
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    EXPECT_TRUE(holdsInOrder(
        outcome, {"tool Dunmaro", "cursor 20 set by Trevale", "cursor 230 set by Trevale",
                  "cursor 140 set by Trevale", "cursor 20 set by Trevale", "tool Orthavel"}));
    int changes = 0;
    for (const auto& line : outcome.lines) changes += line.starts_with("cursor ") ? 1 : 0;
    EXPECT_EQ(changes, 4) << outcome.text();  // the second move and the line tool change nothing
}

// An angle out of range: the alert, then the field it names takes the focus.
TEST(TranscriptShows, TheFocusThePlugInGives) {
    const SessionOutcome outcome = runSessionText(
        "load\nstart\n"
        "dialog \"Trevale Preferences\": type field 2 \"120\"; click \"OK\"\n"
        "menu \"Morvane Plugins\" \"Trevale...\"\nquit\n");
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    EXPECT_TRUE(holdsInOrder(outcome, {"Z axis must be in the range 0 to 90",
                                       "focus on field 2 of \"Trevale Preferences\" by Trevale"}));
}

// A session that ends without quit still closes the host: the plug-in saves and shuts down as at
// a quit, and the transcript shows it.
TEST(TranscriptShows, TheShutDownWhenTheHostClosesWithoutQuit) {
    const SessionOutcome outcome = runSessionText("load\nstart\n");
    ASSERT_EQ(outcome.status, 0) << outcome.text();
    EXPECT_TRUE(holdsInOrder(outcome, {"post-start-up Trevale", "pre-shut-down Trevale",
                                       "shut-down Trevale", "unload Trevale"}));
}

}  // namespace
