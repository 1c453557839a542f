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

TEST(PluginLifecycle, ASecondStartUpMessageChangesNothing) {
    ModuleHost host;
    const auto plugin = host.loadLinked();
    host.app().startUp();
    trv::Plugin* const started = thePlugin;
    theGlobals.startPoint = {5, 6};

    hostapi::InterfaceMessage again{{&host.app(), plugin}, "TrevalePlugin"};
    EXPECT_EQ(PluginMain(hostapi::callerInterface, hostapi::selectorStartup, &again),
              hostapi::statusOk);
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

}  // namespace
