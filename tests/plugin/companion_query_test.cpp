// Choosing a tool asks the companion CAD plug-in for its current axonometric view and takes the
// axes from it, or goes back to the isometric defaults. The plug-in is linked into the test
// program, so the axes it sets are at hand; the companion is the host's stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/kit_scope.h"
#include "support/module_host.h"
#include "trevale/cad_tools_query.h"
#include "trevale/globals.h"

namespace {

using hdi::core::Angle;
using Selectors = std::vector<std::string>;

const std::string version = "PUB_MSG_GET_VERSION";
const std::string scale = "PUB_MSG_GET_CURR_SCALE";
const std::string view = "PUB_MSG_GET_CURR_AXO_VIEW";
// The order in which a full query sends its requests; a case that stops early lists only the part
// of it the companion got.
const Selectors allThree = {version, scale, view};

struct Axes {
    double z, x, y;
};

// The plug-in's three axis directions as they stand, in degrees.
Axes axes() {
    return {theGlobals.zAxisAngle.degrees(), theGlobals.xAxisAngle.degrees(),
            theGlobals.yAxisAngle.degrees()};
}

// Compares within 1e-9, as degrees read back from an Angle can differ in the last bits (30 may
// read 29.999999999999996).
void expectAxes(const Axes& expected) {
    const Axes now = axes();
    EXPECT_NEAR(now.z, expected.z, 1e-9);
    EXPECT_NEAR(now.x, expected.x, 1e-9);
    EXPECT_NEAR(now.y, expected.y, 1e-9);
}

// The isometric axes the plug-in falls back to: Z 30, X 150, Y 90.
const Axes defaults{30, 150, 90};

class CompanionQuery : public testing::Test {
  protected:
    // The option is turned on after start-up, since start-up loads the stored settings, where it
    // is off by default.
    void SetUp() override {
        host.loadLinked();
        host.app().startUp();
        // As the user turns it on with "Use CADtools settings".
        theGlobals.useCadToolsSettings = true;
    }
    void TearDown() override {
        // Shuts down only a host that is still running, so a host that has already shut down is
        // not shut down twice.
        if (host.app().started()) host.app().shutDown();
    }

    host::HostApp& app() { return host.app(); }
    // Axes no query gives, so that a reset shows.
    static void setOtherAxes() {
        // 45, 120 and 80 match neither the defaults nor any view the companion gives, so both a
        // reset and an applied view show.
        theGlobals.zAxisAngle = Angle(45, Angle::Unit::degrees);
        theGlobals.xAxisAngle = Angle(120, Angle::Unit::degrees);
        theGlobals.yAxisAngle = Angle(80, Angle::Unit::degrees);
    }
    // The companion loaded under its name with a view of Z 35 and X 145.
    void loadCompanion(const std::string& name = "Hot Door CADtools") {
        app().loadCompanion(name);
        // X comes back as 180 − 145 = 35, so an applied view reads Z 35, X 35, Y 90.
        app().companion().setViewAngles(35, 145);
    }

    ModuleHost host;
};

// What the session sets up before the tool is chosen, and what follows.
struct QueryCase {
    const char* name;
    std::function<void(host::HostApp&)> setUp;
    Selectors received;  // by the companion, in order
    bool applied;        // the view's axes (Z 35, X 35) rather than the defaults
};

// Each instance gets a fresh host and a started app from CompanionQuery's SetUp.
class CompanionQueryCases : public CompanionQuery, public testing::WithParamInterface<QueryCase> {};

TEST_P(CompanionQueryCases, TakesTheViewOrFallsBackToTheDefaults) {
    const QueryCase& c = GetParam();
    app().newDocument(800, 600);
    loadCompanion();
    // The case changes the session after the companion is loaded and before the axes are
    // scrambled.
    c.setUp(app());
    setOtherAxes();
    app().selectTool("Orthavel");

    // With the companion unloaded there is nothing to ask for what it got, so an empty list stands
    // for it.
    const bool loaded = app().pluginMessages().companionLoaded();
    EXPECT_EQ(loaded ? app().companion().received() : Selectors{}, c.received);
    expectAxes(c.applied ? Axes{35, 35, 90} : defaults);
    // The tool's cursor is set whatever the query does.
    EXPECT_EQ(app().currentCursor(), 20);
    EXPECT_EQ(app().memoryBlocksHeld(), 0u);  // every block went back, whatever failed
}

// The companion loaded under this name only, with the same view.
void onlyUnder(host::HostApp& app, const char* name) {
    // Unloading first leaves the companion reachable under the new name alone.
    app.unloadCompanion();
    app.loadCompanion(name);
    app.companion().setViewAngles(35, 145);
}

// Versions compare as major × 10000 + minor × 100 + patch: 11.1.1 gives 110101 and the query stops
// after the version request, while 11.1.2 gives 110102 and 11.0.200 gives 110200, and both go on.
// A request that cannot be prepared, sent or released ends the query there, so the companion's
// list shows how far it got; a bad view reply arrives but is not applied.
const QueryCase queryCases[] = {
    {"AllValid", [](host::HostApp&) {}, allThree, true},
    {"AbsentUnderBothNames", [](host::HostApp& a) { a.unloadCompanion(); }, {}, false},
    {"UnderTheSecondName", [](host::HostApp& a) { onlyUnder(a, "\tHDICADtools"); }, allThree, true},
    {"SecondNameWithoutItsTab", [](host::HostApp& a) { onlyUnder(a, "HDICADtools"); }, {}, false},
    {"NameInOtherCase", [](host::HostApp& a) { onlyUnder(a, "Hot Door CADTools"); }, {}, false},
    {"Version11_1_1",
     [](host::HostApp& a) { a.companion().setVersion(11, 1, 1); },
     {version},
     false},
    {"Version11_1_2", [](host::HostApp& a) { a.companion().setVersion(11, 1, 2); }, allThree, true},
    {"Version11_0_200", [](host::HostApp& a) { a.companion().setVersion(11, 0, 200); }, allThree,
     true},
    // The fields are signed: 11.2.-200 is 110000, not 110200 + 65336.
    {"Version11_2_Minus200",
     [](host::HostApp& a) { a.companion().setVersion(11, 2, -200); },
     {version},
     false},
    {"VersionMinus1_0_0",
     [](host::HostApp& a) { a.companion().setVersion(-1, 0, 0); },
     {version},
     false},
    {"VersionInvalid",
     [](host::HostApp& a) { a.companion().setReplyValid(host::CompanionRequest::version, false); },
     {version},
     false},
    {"ScaleInvalid",
     [](host::HostApp& a) { a.companion().setReplyValid(host::CompanionRequest::scale, false); },
     {version, scale},
     false},
    {"ViewInvalid",
     [](host::HostApp& a) { a.companion().setReplyValid(host::CompanionRequest::view, false); },
     allThree, false},
    {"CompanionResultNotZero",
     [](host::HostApp& a) { a.companion().setOwnResult(7); },
     {version},
     false},
    {"NotDelivered", [](host::HostApp& a) { a.setSendMessageError(5); }, {}, false},
    {"PrepareFails", [](host::HostApp& a) { a.setPrepareMessageFails(true); }, {}, false},
    {"ReleaseFails", [](host::HostApp& a) { a.setReleaseMessageFails(true); }, {version}, false},
    {"NoMemoryBlock", [](host::HostApp& a) { a.setBlockAllocationFails(true); }, {}, false},
    {"ViewZNotANumber",
     [](host::HostApp& a) {
         // NaN, +∞ and −∞ each reach the plug-in in the third reply and are refused, leaving the
         // defaults.
         a.companion().setViewAngles(std::numeric_limits<double>::quiet_NaN(), 145);
     },
     allThree, false},
    {"ViewXInfinite",
     [](host::HostApp& a) {
         a.companion().setViewAngles(35, std::numeric_limits<double>::infinity());
     },
     allThree, false},
    {"ViewZMinusInfinite",
     [](host::HostApp& a) {
         a.companion().setViewAngles(-std::numeric_limits<double>::infinity(), 145);
     },
     allThree, false},
};

// Each case's name becomes its test's suffix, so names must stay unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Companion, CompanionQueryCases, testing::ValuesIn(queryCases),
                         [](const auto& param) { return std::string(param.param.name); });

// With the option off, selecting a tool only sets the cursor: nothing is asked and the scrambled
// axes stay.
TEST_F(CompanionQuery, OptionOffOnlySetsTheCrosshair) {
    app().newDocument(800, 600);
    loadCompanion();
    theGlobals.useCadToolsSettings = false;
    setOtherAxes();
    app().selectTool("Dunmaro");
    EXPECT_EQ(app().currentCursor(), 20);
    EXPECT_TRUE(app().companion().received().empty());
    expectAxes({45, 120, 80});
}

// Without a document the query asks nothing yet still resets the axes.
TEST_F(CompanionQuery, WithoutADocumentTheAxesAreTheDefaultsAndNothingIsAsked) {
    loadCompanion();
    setOtherAxes();
    app().selectTool("Orthavel");
    EXPECT_TRUE(app().companion().received().empty());
    expectAxes(defaults);
}

TEST_F(CompanionQuery, TheQueryItselfSetsTheDefaultsWhenNoDocumentIsOpen) {
    loadCompanion();
    setOtherAxes();
    // The query is called directly, inside a KitScope for the plug-in that owns the first tool.
    KitScope scope(app(), app().toolbox().tools().front().plugin);
    EXPECT_FALSE(queryCadToolsSettings());
    expectAxes(defaults);
}

TEST_F(CompanionQuery, TheMoverAsksToo) {
    app().newDocument(800, 600);
    loadCompanion();
    // The mover Dunmaro queries just as the line tool Orthavel does.
    app().selectTool("Dunmaro");
    EXPECT_EQ(app().currentCursor(), 20);
    EXPECT_EQ(app().companion().received(), allThree);
    expectAxes({35, 35, 90});
}

TEST_F(CompanionQuery, ReselectingAsksAgain) {
    app().newDocument(800, 600);
    loadCompanion();
    app().selectTool("Orthavel");
    app().companion().setViewAngles(20, 40);
    app().selectTool("Orthavel");
    // Two selections, three requests each; the second view gives X 180 − 40 = 140.
    EXPECT_EQ(app().companion().received().size(), 6u);
    expectAxes({20, 140, 90});
}

TEST_F(CompanionQuery, AFailedQueryKeepsTheLastViewInTheRecord) {
    app().newDocument(800, 600);
    loadCompanion();
    app().selectTool("Orthavel");
    // A NaN Z makes this second query fail.
    app().companion().setViewAngles(std::numeric_limits<double>::quiet_NaN(), 10);
    app().selectTool("Orthavel");
    expectAxes(defaults);
    // The record keeps the view of the last query that succeeded, though the axes went back to the
    // defaults.
    EXPECT_EQ(theGlobals.cadTools.viewZAngle, 35);
    EXPECT_EQ(theGlobals.cadTools.viewXAngle, 145);
}

TEST_F(CompanionQuery, TheScaleIsAskedForTheCurrentLayer) {
    const auto document = app().newDocument(800, 600);
    app().documents().addLayer(document, "Layer 2");
    loadCompanion();
    app().selectTool("Orthavel");
    expectAxes({35, 35, 90});  // the companion answers only for the current layer
}

TEST_F(CompanionQuery, TheExchangeIsInTheTranscript) {
    app().newDocument(800, 600);
    loadCompanion("\tHDICADtools");
    app().selectTool("Orthavel");
    // The host's own line for the message carries the block's size and the companion's result.
    EXPECT_TRUE(host.app().transcriptLog().contains(
        "message HDI_CADTOOLS / PUB_MSG_GET_CURR_AXO_VIEW from Trevale ((linked)) to "
        "\"\\tHDICADtools\" in a block of 1136 bytes: result 0"));
    // Each transcript line is printed to standard output whether or not the check passed.
    for (const auto& l : host.app().transcript()) std::cout << l << "\n";
}

}  // namespace
