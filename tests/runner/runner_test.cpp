// trevale-host as a user runs it: sessions from files, the built-in demo, and failing sessions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

std::string runner() {
    return TREVALE_RUNNER_PATH;
}
std::string session(const std::string& name) {
    return std::string(TREVALE_SESSIONS_DIR) + "/" + name;
}

TEST(Runner, TheBuiltInDemoDrawsTheBoxWithThreeJoinedPaths) {
    TempFolder folder;
    const auto svg = folder.path() / "demo.svg";
    const auto dump = folder.path() / "demo.dump";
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

TEST(Runner, WaitReturnsOnceNoWorkIsPendingAndTakesNoWords) {
    TempFolder folder;
    const auto file = folder.path() / "wait.session";
    std::ofstream(file) << "load\nstart\nwait\nquit\nwait\n";
    const auto ok = runCommand(runner() + " " + file.string() +
                               " --map-address https://update.morvane.example https://127.0.0.1:1");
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
                       "question \"This Trevale plugin"}));

}  // namespace
