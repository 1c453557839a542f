// The plug-in's start-up and shut-down as the kit's entry point drives them, with the plug-in
// linked into the test program so that its global state and plug-in object are at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hdi/core/plugin_main.h"
#include "hostapi/messages.h"
#include "support/kit_scope.h"
#include "support/module_host.h"
#include "support/value_printers.h"
#include "trevale/globals.h"
#include "trevale/plugin.h"

namespace {

std::vector<std::string> removedTools(const host::HostApp& app) {
    std::vector<std::string> removed;
    for (const auto& line : app.transcript()) {
        if (line.rfind("tool removed: ", 0) == 0) removed.push_back(line);
    }
    return removed;
}

TEST(PluginLifecycle, ASecondStartUpMessageChangesNothingAndIsReported) {
    ModuleHost host;
    const auto plugin = host.loadLinked();
    host.app().startUp();
    trv::Plugin* const started = thePlugin;
    theGlobals.startPoint = {5, 6};

    hostapi::InterfaceMessage again{{&host.app().suites(), plugin}, "TrevalePlugin"};
    EXPECT_EQ(PluginMain(hostapi::callerInterface, hostapi::selectorStartup, &again),
              hostapi::statusGeneralError);
    EXPECT_TRUE(host.app().transcriptLog().contains(
        "Trevale ((linked)) logs: PluginMain: the host sent start-up to a plug-in that is "
        "already started"));
    EXPECT_EQ(thePlugin, started);
    EXPECT_EQ(host.app().toolbox().tools().size(), 2u);
    EXPECT_EQ(theGlobals.startPoint, hdi::core::ArtboardPoint(5, 6));  // not reset again
    host.app().shutDown();
}

TEST(PluginLifecycle, ShutDownReleasesTheLineToolThenTheMover) {
    ModuleHost host;
    const auto plugin = host.loadLinked();
    host.app().startUp();
    {
        // The plug-in's own shut-down callback, before the kit's clean-up that would remove
        // whatever it left.
        KitScope scope(host.app(), plugin);
        thePlugin->shutdown();
    }
    EXPECT_TRUE(host.app().toolbox().tools().empty());
    EXPECT_EQ(removedTools(host.app()), (std::vector<std::string>{"tool removed: \"Orthavel\"",
                                                                  "tool removed: \"Dunmaro\""}));
    // The host's shut-down now finds the plug-in with nothing left to release.
    theGlobals.active = false;
    host.app().shutDown();
    EXPECT_EQ(removedTools(host.app()).size(), 2u);
}

TEST(PluginLifecycle, PreShutDownDestroysTheAboutUpdateAndPreferencesWindows) {
    ModuleHost host;
    const auto plugin = host.loadLinked();
    host.app().startUp();
    EXPECT_EQ(host.app().dialogs().windowsOf(plugin),
              (std::vector<std::string>{"About Trevale", "Update Trevale", "Trevale Preferences"}));
    // A window the plug-in knows nothing of outlives pre-shut-down, and the host says so.
    host.app().dialogs().createDialog(plugin, "Not the plug-in's", 10, 10);
    host.app().shutDown();
    std::vector<std::string> kept;
    for (const auto& line : host.app().transcript()) {
        if (line.find("keeps dialog windows") != std::string::npos) kept.push_back(line);
    }
    EXPECT_EQ(kept, std::vector<std::string>{
                        "Trevale ((linked)) keeps dialog windows: \"Not the plug-in's\""});
}

// What goes wrong inside the module reaches the host's transcript with its text, and the host
// still gets an error status.
struct FailureCase {
    const char* name;
    const char* selector;
    bool withoutToolSuite;             // the host's table lacks a suite the kit needs
    hostapi::DocumentHandle document;  // 0: the current one
    const char* logged;
};

class ModuleFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(ModuleFailures, ReachTheTranscriptWithTheirText) {
    const FailureCase& c = GetParam();
    ModuleHost host;
    const auto plugin = host.loadLinked();
    host.app().startUp();
    const auto document = host.app().newDocument(100, 100);
    hostapi::Suites suites = host.app().suites();
    if (c.withoutToolSuite) suites.tools = nullptr;

    hostapi::ToolMessage message;
    message.header = {&suites, plugin};
    message.tool = host.app().toolbox().tools().front().handle;
    message.document = c.document != 0 ? c.document : document;
    message.cursor = {50, 50};
    EXPECT_EQ(PluginMain(hostapi::callerTool, c.selector, &message), hostapi::statusGeneralError);
    const auto& lines = host.app().transcript();
    EXPECT_EQ(lines.back(), std::string("Trevale ((linked)) logs: PluginMain: ") + c.logged);
    host.app().shutDown();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleFailures,
    testing::Values(
        // An exception of the kit's own, not the host's.
        FailureCase{"MissingSuite", hostapi::selectorMouseUp, true, 0,
                    "AI Tool / AI Mouse Up failed: mouse up needs the tool suite, which the host "
                    "does not offer"},
        // The host's misuse exception, passed on with its text.
        FailureCase{"HostMisuse", hostapi::selectorMouseDrag, false, 4242,
                    "AI Tool / AI Mouse Drag failed: DocumentSuite::viewZoom: document 4242 names "
                    "no open document"}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

TEST(PluginLifecycle, AMessageWithoutItsTextsIsAnErrorAndReported) {
    ModuleHost host;
    const auto plugin = host.loadLinked();
    host.app().startUp();
    hostapi::NotifierMessage message{{&host.app().suites(), plugin}, hostapi::notifierAppStarted};
    EXPECT_EQ(PluginMain(nullptr, hostapi::selectorNotify, &message), hostapi::statusGeneralError);
    EXPECT_EQ(PluginMain(hostapi::callerNotifier, nullptr, &message), hostapi::statusGeneralError);
    EXPECT_EQ(PluginMain(nullptr, nullptr, nullptr), hostapi::statusGeneralError);
    const std::string logged =
        "Trevale ((linked)) logs: PluginMain: the host sent a message without its caller or "
        "selector text";
    int count = 0;
    for (const auto& line : host.app().transcript()) count += line == logged ? 1 : 0;
    EXPECT_EQ(count, 2);
    host.app().shutDown();
}

// A host without an application suite has no log: the failure still comes back as an error status.
TEST(PluginLifecycle, AFailureWithNowhereToLogItIsStillAnError) {
    ModuleHost host;
    const auto plugin = host.loadLinked();
    host.app().startUp();
    const hostapi::Suites none;
    hostapi::ToolMessage message;
    message.header = {&none, plugin};
    message.tool = host.app().toolbox().tools().front().handle;
    const auto lines = host.app().transcript().size();
    EXPECT_EQ(PluginMain(hostapi::callerTool, hostapi::selectorMouseUp, &message),
              hostapi::statusGeneralError);
    EXPECT_EQ(host.app().transcript().size(), lines);
    host.app().shutDown();
}

}  // namespace
