// The toolbox group the maker's plug-ins share during one start-up of the host ("baseT").
#include <gtest/gtest.h>

#include <optional>

#include "support/module_host.h"

namespace {

// Together these address the one stored number the tests read, write and look for in transcript
// lines of the form "preference Mv baseT = N".
constexpr const char* prefix = "Mv";
constexpr const char* key = "baseT";

// Scans every toolbox entry for the one this plug-in registered under this title and returns a
// reference into the list that tools() gives. It throws instead of returning nothing, so a missing
// tool ends the test with its title.
const host::ToolEntry& tool(ModuleHost& host, hostapi::PluginRef plugin, const char* title) {
    for (const auto& entry : host.app().toolbox().tools()) {
        if (entry.plugin == plugin && entry.definition.title == title) return entry;
    }
    throw std::runtime_error(std::string("no tool ") + title);
}

// Nothing stored and 0 stored both start a new group.
class NoSharedGroup : public testing::TestWithParam<std::optional<int>> {};

// Only a present optional is written, so the empty case tests a preference never set and the other
// an explicit 0. Both must end the same way.
TEST_P(NoSharedGroup, TheLineToolStartsAGroupAndNamesItUntilPostStartUp) {
    ModuleHost host;
    if (GetParam()) host.app().preferences().put(prefix, key, *GetParam());
    const auto plugin = host.load();
    host.app().startUp();

    const auto& line = tool(host, plugin, "Orthavel");
    const auto& mover = tool(host, plugin, "Dunmaro");
    // With no group stored, the definition carries -2 in both numbers. A joining plug-in instead
    // carries the stored tool number, as the second test shows.
    EXPECT_EQ(line.definition.groupToolNumber, -2);
    EXPECT_EQ(line.definition.setToolNumber, -2);
    EXPECT_EQ(line.definition.uniqueName, "Trevale Tool Trevale");
    EXPECT_EQ(line.definition.iconId, 17000);
    EXPECT_EQ(line.definition.darkIconId, 17002);
    EXPECT_EQ(line.definition.options, 33);
    EXPECT_EQ(mover.definition.uniqueName, "Trevale Tool Trevale2");
    EXPECT_EQ(mover.definition.iconId, 17010);
    EXPECT_EQ(mover.definition.darkIconId, 17012);
    EXPECT_EQ(mover.definition.options, 33);
    EXPECT_EQ(mover.group, line.group);
    EXPECT_EQ(mover.set, line.set);  // the mover always shares the line tool's slot
    // Start-up stored the line tool's number; post-start-up set it back to 0.
    EXPECT_TRUE(host.app().transcriptLog().contains("preference Mv baseT = " +
                                                    std::to_string(line.number)));
    EXPECT_EQ(host.app().preferences().get(prefix, key), 0);
    host.app().shutDown();
}

INSTANTIATE_TEST_SUITE_P(NothingOrZero, NoSharedGroup,
                         testing::Values(std::optional<int>{}, std::optional<int>{0}));

// Two plug-ins share one host and one preference store. The first finds nothing stored, starts the
// group and writes its line tool's number. The second finds that number and puts it in its line
// tool's groupToolNumber.
TEST(SharedGroup, ASecondPluginJoinsTheFirstOnesGroupInANewSetAndStoresNothing) {
    ModuleHost host;
    const auto first = host.load("First");
    const auto second = host.load("Second");
    host.app().startUp();

    const auto& firstLine = tool(host, first, "Orthavel");
    const auto& secondLine = tool(host, second, "Orthavel");
    const auto& secondMover = tool(host, second, "Dunmaro");
    EXPECT_EQ(secondLine.definition.groupToolNumber, firstLine.number);
    EXPECT_EQ(secondLine.group, firstLine.group);
    // Joining a group still gives the second plug-in a set of its own.
    EXPECT_NE(secondLine.set, firstLine.set);
    EXPECT_EQ(secondMover.set, secondLine.set);

    // Only the first wrote its number at start-up; both cleared it after.
    const auto& lines = host.app().transcript();
    // Counts only writes of a non-zero value, because each plug-in's clearing write of "= 0" is
    // expected and must not count.
    int written = 0;
    for (const auto& line : lines) {
        // rfind with position 0 can only match at the start, so this is a starts-with test.
        if (line.rfind("preference Mv baseT = ", 0) == 0 && line != "preference Mv baseT = 0") {
            ++written;
        }
    }
    EXPECT_EQ(written, 1);
    EXPECT_EQ(host.app().preferences().get(prefix, key), 0);
    host.app().shutDown();
}

TEST(SharedGroup, AStoredNumberIsJoinedAndNotWrittenAgain) {
    ModuleHost host;
    host.app().preferences().put(prefix, key, 77);  // a tool of another plug-in, not loaded here
    const auto plugin = host.load();
    host.app().startUp();
    // The stored 77 is copied into the definition unchecked, though no tool with that number
    // exists in this host.
    EXPECT_EQ(tool(host, plugin, "Orthavel").definition.groupToolNumber, 77);
    EXPECT_FALSE(host.app().transcriptLog().contains("preference Mv baseT = 1"));
    host.app().shutDown();
}

TEST(InactivePlugin, AddsNothingAndLeavesTheSharedGroupAlone) {
    ModuleHost host(24);
    host.app().preferences().put("MvTrevale-23", "launchThisVersion", 2);
    host.app().preferences().put(prefix, key, 9);
    host.load();
    host.app().startUp();
    // With these preferences the plug-in registers no tools. The stored 9 is neither used nor
    // cleared, and no preference line for the key is logged.
    EXPECT_TRUE(host.app().toolbox().tools().empty());
    EXPECT_EQ(host.app().preferences().get(prefix, key), 9);
    EXPECT_FALSE(host.app().transcriptLog().contains("preference Mv baseT"));
    host.app().shutDown();  // loading and unloading still succeed
    EXPECT_EQ(host.app().lastStatus(), hostapi::statusOk);
    EXPECT_TRUE(host.app().transcriptLog().contains("unload Trevale"));
}

TEST(ModuleLifecycle, LoadsStartsAndUnloadsManyTimesInOneHostProcess) {
    ModuleHost host;
    // Each round must register exactly two tools at startUp and leave none after shutDown. ASSERT
    // stops at the first bad round, and the streamed text names it.
    for (int round = 0; round < 25; ++round) {
        host.load();
        host.app().startUp();
        ASSERT_EQ(host.app().toolbox().tools().size(), 2u) << "round " << round;
        host.app().shutDown();
        ASSERT_TRUE(host.app().toolbox().tools().empty()) << "round " << round;
        ASSERT_EQ(host.app().lastStatus(), hostapi::statusOk) << "round " << round;
    }
}

}  // namespace
