// trevale-host as a user runs it: sessions from files, the built-in demo, and failing sessions.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

// The plug-in checks for updates at its first start-up: its requests go to a closed local port,
// never out of the machine.
std::string runner() {
    return std::string(TREVALE_RUNNER_PATH) +
           " --map-address https://update.morvane.example https://127.0.0.1:1";
}
std::string session(const std::string& name) {
    return std::string(TREVALE_SESSIONS_DIR) + "/" + name;
}

TEST(Runner, TheBuiltInDemoDrawsTheBoxWithThreeJoinedPaths) {
    TempFolder folder;
    const auto svg = folder.path() / "demo.svg";
    const auto dump = folder.path() / "demo.dump";
    // The demo turns "Automatically concatenate lines" on in the preferences dialog itself.
    const auto result =
        runCommand(runner() + " --svg " + svg.string() + " --dump " + dump.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("start-up TrevalePlugin"), std::string::npos);
    EXPECT_NE(result.output.find("drawing written to " + svg.string()), std::string::npos);
    std::ifstream in(dump);
    std::ostringstream text;
    text << in.rdbuf();
    // The outline of seven points, the front edge joined to the top's right edge, and one more.
    const std::string drawing = text.str();
    EXPECT_NE(drawing.find("points 7"), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("points 3"), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("points 2"), std::string::npos) << drawing;
    EXPECT_TRUE(std::filesystem::exists(svg));
}

TEST(Runner, ARestartKeepsTheProfileFolder) {
    const auto result = runCommand(runner() + " " + session("decline_then_restart.session"));
    ASSERT_EQ(result.status, 0) << result.errors;
    // Asked once, before the restart; never after it.
    const auto first = result.output.find("question from");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(result.output.find("question from", first + 1), std::string::npos);
    EXPECT_NE(result.output.find("restart"), std::string::npos);
    EXPECT_EQ(result.output.find("tool added"), std::string::npos);
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every command of the language, checked by the exact drawing it leaves.
TEST(Runner, TheLanguageSessionLeavesExactlyItsDrawing) {
    TempFolder folder;
    const auto dump = folder.path() / "out.dump";
    const auto result =
        runCommand(runner() + " " + session("language.session") + " --dump " + dump.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(fileText(dump), fileText(session("language.dump")));
}

// The menus listed, the companion asked three times at each choice of a tool, and its view's Z
// axis (35 degrees) drawn, then the isometric default again after an invalid view reply.
TEST(Runner, TheServicesSessionReachesMenusAndTheCompanion) {
    TempFolder folder;
    const auto dump = folder.path() / "out.dump";
    const auto result =
        runCommand(runner() + " " + session("services.session") + " --dump " + dump.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(
        result.output.find("  menu item \"Preferences\" > \"Morvane Plugins\" > \"Trevale...\""),
        std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("message HDI_CADTOOLS / PUB_MSG_GET_CURR_AXO_VIEW"),
              std::string::npos);
    EXPECT_EQ(fileText(dump), fileText(session("services.dump")));
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The dialogs through the module: tooltips shown, an emptied field filled when a label's click
// takes its focus, one alert for a refused angle, and no window left after pre-shut-down.
TEST(Runner, TheDialogsSessionCheckLeftFieldsAndLeavesNoWindow) {
    const auto result = runCommand(runner() + " " + session("dialogs.session"));
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string& out = result.output;
    EXPECT_EQ(occurrences(out,
                          ", tooltip \"If you use CADtools, check this to import "
                          "CADaxonometric settings.\"\n"),
              1)
        << out;
    EXPECT_EQ(occurrences(out,
                          ", tooltip \"To override this setting, press Control before "
                          "releasing the mouse.\"\n"),
              1)
        << out;
    EXPECT_EQ(occurrences(out, "  field 1: \"-30\", enabled, frame 136,16 80x22"), 1) << out;
    EXPECT_EQ(occurrences(out, "Z axis must be in the range 0 to 90\n"), 1) << out;
    EXPECT_EQ(occurrences(out, "X axis must be"), 0) << out;
    EXPECT_EQ(occurrences(out, "  label 2: \"Version 16.2.1\""), 1) << out;
    EXPECT_EQ(occurrences(out, "keeps dialog windows"), 0) << out;
}

TEST(Runner, AnOptionWithoutItsValueShowsTheUsage) {
    for (const char* option : {"--svg", "--dump", "--module", "--profile"}) {
        const auto result = runCommand(runner() + " " + option);
        EXPECT_EQ(result.status, 2) << option;
        EXPECT_NE(result.errors.find("usage: trevale-host"), std::string::npos) << option;
    }
}

TEST(Runner, WaitReturnsOnceNoWorkIsPendingAndTakesNoWords) {
    TempFolder folder;
    const auto file = folder.path() / "wait.session";
    std::ofstream(file) << "load\nstart\nwait\nquit\nwait\n";
    const auto ok = runCommand(runner() + " " + file.string());
    EXPECT_EQ(ok.status, 0) << ok.errors;
    std::ofstream(file) << "load\nwait 5\n";
    const auto wrong = runCommand(runner() + " " + file.string());
    EXPECT_NE(wrong.errors.find("wait.session:2: usage: wait"), std::string::npos) << wrong.errors;
}

TEST(Runner, AnAddressMappingNeedsAPrefixAndItsReplacement) {
    const auto result = runCommand(runner() + " --map-address https://update.morvane.example");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("--map-address PREFIX REPLACEMENT"), std::string::npos);
}

struct FailingSession {
    const char* file;
    const char* message;
};

class FailingSessions : public testing::TestWithParam<FailingSession> {};

TEST_P(FailingSessions, NameTheFileAndLineAndWriteNothing) {
    TempFolder folder;
    const auto svg = folder.path() / "out.svg";
    const auto result =
        runCommand(runner() + " " + session(GetParam().file) + " --svg " + svg.string());
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.errors.find(GetParam().message), std::string::npos) << result.errors;
    EXPECT_TRUE(result.output.empty()) << result.output;
    EXPECT_FALSE(std::filesystem::exists(svg));
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, FailingSessions,
    testing::Values(
        FailingSession{"bad_command.session", "bad_command.session:3: unknown command \"draw\""},
        FailingSession{"unprepared_question.session",
                       "unprepared_question.session:3: the session prepared no answer for the "
                       "question \"This Trevale plugin"},
        // With the mouse button down a session cannot choose a tool, open a document or quit.
        FailingSession{"mid_gesture_tool.session",
                       "mid_gesture_tool.session:8: the tool \"Dunmaro\" cannot be chosen while "
                       "the mouse button is down"},
        FailingSession{"mid_gesture_document.session",
                       "mid_gesture_document.session:8: a document cannot be opened while the "
                       "mouse button is down"},
        FailingSession{"mid_gesture_quit.session",
                       "mid_gesture_quit.session:7: the host cannot quit while the mouse button "
                       "is down"},
        FailingSession{"mid_gesture_restart.session",
                       "mid_gesture_restart.session:8: the host cannot quit while the mouse "
                       "button is down"},
        // Nor end: the line named is the mouse-down of the open gesture.
        FailingSession{"ends_pressed.session",
                       "ends_pressed.session:8: the session ends with the mouse button pressed "
                       "here still down"},
        // A copy is made once and never written over while loaded (that crashed the host); one
        // module loaded twice would be one plug-in under two names.
        FailingSession{"load_copy_twice.session",
                       "load_copy_twice.session:3: the module Again.aip is loaded already"},
        FailingSession{"load_twice.session",
                       "load_twice.session:3: the module Trevale.aip is loaded already"},
        FailingSession{"host_version_negative.session",
                       "host_version_negative.session:2: a major version is a positive number, "
                       "not \"-1\""},
        FailingSession{"zoom_outside.session",
                       "zoom_outside.session:7: setZoom: zoom 1e-320 lies outside the range a "
                       "host offers, 1/32 to 640"},
        FailingSession{"groups_too_deep.session",
                       "groups_too_deep.session:103: addGroup: groups would nest 101 deep (at "
                       "most 100)"},
        FailingSession{"no_document.session",
                       "--svg: the session " TREVALE_SESSIONS_DIR
                       "/no_document.session ends with no document open, so there is no drawing "
                       "to write"}),
    [](const auto& tested) {
        const std::string file = tested.param.file;
        std::string name;
        for (char c : file.substr(0, file.find('.'))) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        }
        return name;
    });

TEST(Runner, ADumpWithoutADocumentIsAnErrorAndWritesNothing) {
    TempFolder folder;
    const auto dump = folder.path() / "out.dump";
    const auto result =
        runCommand(runner() + " " + session("no_document.session") + " --dump " + dump.string());
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.errors.find("--dump: the session"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("ends with no document open"), std::string::npos);
    EXPECT_TRUE(result.output.empty()) << result.output;
    EXPECT_FALSE(std::filesystem::exists(dump));
}

// Through the module: the path, the zoom and the selection made between the two drags stay; the
// preview goes, and the line is drawn once.
TEST(Runner, WhatASessionDoesBetweenTwoDragsStays) {
    TempFolder folder;
    const auto dump = folder.path() / "out.dump";
    const auto result =
        runCommand(runner() + " " + session("between_drags.session") + " --dump " + dump.string());
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string drawing = fileText(dump);
    EXPECT_EQ(drawing.rfind("document 1 size 400 300 zoom 2 current\n", 0), 0u) << drawing;
    EXPECT_NE(drawing.find("anchor 300 250 "), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("anchor 20 20 "), std::string::npos) << drawing;
    std::size_t paths = 0;
    for (auto at = drawing.find("    path "); at != std::string::npos;
         at = drawing.find("    path ", at + 1)) {
        ++paths;
    }
    EXPECT_EQ(paths, 3u) << drawing;
}

}  // namespace
