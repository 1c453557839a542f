// The plug-in's global state: its defaults and the reset the plug-in object makes at every load.
#include "trevale/globals.h"

#include <gtest/gtest.h>

#include "support/module_host.h"
#include "support/value_printers.h"

namespace {

using hdi::core::Angle;
using hdi::core::ArtboardPoint;

void expectDefaults(const mvGlobals& g) {
    EXPECT_EQ(g.startPoint, ArtboardPoint(0, 0));
    EXPECT_EQ(g.endPoint, ArtboardPoint(0, 0));
    EXPECT_FALSE(g.dragging || g.joinCandidate || g.controlDown || g.altDown || g.shiftDown);
    EXPECT_EQ(g.hitPath, 0u);
    EXPECT_EQ(g.xAxisAngle, Angle(150, Angle::Unit::degrees));
    EXPECT_EQ(g.yAxisAngle, Angle(90, Angle::Unit::degrees));
    EXPECT_EQ(g.zAxisAngle, Angle(30, Angle::Unit::degrees));
    EXPECT_TRUE(g.autoConcat);
    EXPECT_TRUE(g.useCadToolsSettings);
    EXPECT_EQ(g.cadTools.viewZAngle, 0);
    EXPECT_EQ(g.cadTools.viewXAngle, 0);
}

mvGlobals changedEverywhere() {
    mvGlobals g;
    g.active = true;
    g.startPoint = {1, 2};
    g.endPoint = {3, 4};
    g.dragging = g.joinCandidate = g.controlDown = g.altDown = g.shiftDown = true;
    g.hitPath = 42;
    g.xAxisAngle = Angle(135, Angle::Unit::degrees);
    g.yAxisAngle = Angle(80, Angle::Unit::degrees);
    g.zAxisAngle = Angle(45, Angle::Unit::degrees);
    g.autoConcat = g.useCadToolsSettings = false;
    g.cadTools = {35, 145};
    return g;
}

TEST(Globals, AssigningAFreshObjectResetsEveryMember) {
    mvGlobals g = changedEverywhere();
    {
        const mvGlobals defaults;
        g = defaults;
    }
    expectDefaults(g);
    EXPECT_FALSE(g.active);  // the host-version check sets it right after the reset
}

// The plug-in object resets them as the module loads. An inactive plug-in (the user declined this
// host version earlier) does nothing after that, so every member must hold its default.
TEST(Globals, LoadingThePlugInResetsEveryMember) {
    theGlobals = changedEverywhere();
    ModuleHost host(24);
    host.app().preferences().put("MvTrevale-23", "launchThisVersion", 2);  // "No, don't load it"
    host.loadLinked();
    host.app().startUp();
    expectDefaults(theGlobals);
    EXPECT_FALSE(theGlobals.active);
    host.app().shutDown();
}

TEST(Globals, AssigningToItselfChangesNothing) {
    mvGlobals g = changedEverywhere();
    const mvGlobals& same = g;
    g = same;
    EXPECT_EQ(g.startPoint, ArtboardPoint(1, 2));
    EXPECT_EQ(g.hitPath, 42u);
    EXPECT_EQ(g.yAxisAngle, Angle(80, Angle::Unit::degrees));
    EXPECT_EQ(g.zAxisAngle, Angle(45, Angle::Unit::degrees));
    EXPECT_EQ(g.cadTools.viewXAngle, 145);
    EXPECT_TRUE(g.active);
}

}  // namespace
