// The plug-in's tool settings: the four keys of the preferences file, the preferences dialog as
// the menu item and a double-click on a tool show it, and what its buttons, fields and boxes do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <locale>
#include <string>
#include <vector>

#include "hdi/core/angle.h"
#include "hdi/core/preferences.h"
#include "host/dialog_script.h"
#include "support/kit_scope.h"
#include "support/module_host.h"
#include "trevale/globals.h"
#include "trevale/plugin.h"
#include "trevale/prefs.h"

namespace {

namespace fs = std::filesystem;
using hdi::core::Angle;
using Strings = std::vector<std::string>;

struct Stored {
    double zAxis;
    double xAxis;
    bool autoConcat;
    bool useCadTools;
    std::int64_t saveCount;
};

class PrefsDialog : public testing::Test {
  protected:
    ModuleHost host;
    hostapi::PluginRef plugin = host.loadLinked();
    fs::path file = host.profile() / "Morvane" / "Trevale 16" / "Preferences";

    host::HostApp& app() { return host.app(); }
    const host::HostApp& app() const { return host.app(); }
    void TearDown() override {
        if (app().started()) app().shutDown();
    }

    void writeFile(const std::string& members) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "{\"Prefs\": {" << members << "}}";
    }
    void start(const std::string& members = "") {
        if (!members.empty()) writeFile(members);
        app().startUp();
    }

    // The four settings and the count of writes as the file now holds them; a missing one reads
    // as a value no default is.
    Stored stored() const {
        hdi::core::Preferences prefs;
        if (!prefs.load(file.string())) throw std::runtime_error("no preferences file");
        hdi::core::NumberPref z, x, saves;
        hdi::core::BoolPref concat, cad;
        prefs.numberPref("zAxis", -1000, z);
        prefs.numberPref("xAxis", -1000, x);
        prefs.boolPref("autoConcat", true, concat);
        prefs.boolPref("useCadToolsSettings", true, cad);
        prefs.integerPref("SaveCount", -1, saves);
        return {z.doubleValue(), x.doubleValue(), concat.value(), cad.value(), saves.intValue()};
    }

    // The menu item, with what the user does in the dialog it shows.
    void fromMenu(const std::string& actions) {
        script(actions);
        app().chooseMenuItem("Morvane Plugins", "Trevale...");
    }
    // A double-click on a tool, which shows the same dialog as it was left.
    void fromTool(const std::string& actions, const std::string& tool = "Orthavel") {
        script(actions);
        app().doubleClickTool(tool);
    }
    void script(const std::string& actions) {
        app().ui().prepareDialog(host::parseDialogScript("\"Trevale Preferences\": " + actions));
    }

    // Alerts shown from the transcript's line `from` on.
    Strings alertsFrom(std::size_t from) const {
        Strings shown;
        const auto& lines = app().transcript();
        for (auto at = from; at < lines.size(); ++at) {
            if (lines[at].rfind("alert from ", 0) == 0) {
                shown.push_back(lines[at].substr(lines[at].find(": ") + 2));
            }
        }
        return shown;
    }
    // What the dialog showed at its last `read`: the X and Z fields' texts, then the states of
    // the boxes "Use CADtools settings" and "Automatically concatenate lines".
    Strings lastRead() const {
        Strings fields(2), boxes(2);
        for (const std::string& line : app().transcript()) {
            for (int n = 1; n <= 2; ++n) {
                const std::string field = "  field " + std::to_string(n) + ": \"";
                const std::string box = "  box " + std::to_string(n) + ": ";
                if (line.rfind(field, 0) == 0) {
                    fields[n - 1] = line.substr(field.size(), line.find("\", ") - field.size());
                } else if (line.rfind(box, 0) == 0) {
                    boxes[n - 1] = line.substr(line.find("state ") + 6, 1);
                }
            }
        }
        return {fields[0], fields[1], boxes[0], boxes[1]};
    }
    bool hasFocus(hdi::core::TextField& field) {
        KitScope kit(app(), plugin);
        return field.hasFocus();
    }
};

const std::string zAlert = "Z axis must be in the range 0 to 90";
const std::string xAlert = "X axis must be in the range 0 to -90.";

double degrees(const Angle& angle) {
    return angle.degrees();
}

TEST_F(PrefsDialog, ANewFileGetsTheDefaultsAndTheDialogShowsThem) {
    start();
    const Stored first = stored();
    // 30 degrees has been through the angle's radians and back once.
    EXPECT_EQ(first.zAxis, 29.999999999999996);
    EXPECT_EQ(first.xAxis, 150);
    EXPECT_FALSE(first.autoConcat);
    EXPECT_FALSE(first.useCadTools);
    EXPECT_EQ(first.saveCount, 4);
    EXPECT_FALSE(theGlobals.autoConcat);
    EXPECT_FALSE(theGlobals.useCadToolsSettings);
    fromMenu("read; press escape");
    EXPECT_EQ(lastRead(), (Strings{"-30", "30", "0", "0"}));
    // The X row above the Z row, the boxes below them, the kit's buttons in a strip underneath.
    Strings layout;
    for (const auto& line : app().transcript()) {
        if (line.rfind("  ", 0) == 0) layout.push_back(line);
    }
    EXPECT_EQ(layout,
              (Strings{
                  "  dialog \"Trevale Preferences\", 240x144",
                  "  button 1: \"Cancel\", cancel, enabled, frame 148,110 80x24",
                  "  button 2: \"OK\", default, enabled, frame 60,110 80x24",
                  "  label 1: \"X (left) axis angle:\", enabled, frame 16,18 120x14",
                  "  field 1: \"-30\", enabled, frame 136,16 80x22, left-justified",
                  "  label 2: \"Z (right) axis angle:\", enabled, frame 16,42 120x14",
                  "  field 2: \"30\", enabled, frame 136,40 80x22, left-justified",
                  "  box 1: \"Use CADtools settings\", state 0, enabled, frame 16,66 208x18, "
                  "tooltip \"If you use CADtools, check this to import CADaxonometric settings.\"",
                  "  box 2: \"Automatically concatenate lines\", state 0, enabled, frame "
                  "16,90 208x18, tooltip \"To override this setting, press Control before "
                  "releasing the mouse.\"",
              }));

    // The next start-up reads 29.999999999999996 back; the dialog still shows 30.
    app().shutDown();
    host.restart();
    plugin = host.loadLinked();
    start();
    EXPECT_EQ(stored().saveCount, 4 + 2 + 4);
    fromMenu("read; press escape");
    EXPECT_EQ(lastRead(), (Strings{"-30", "30", "0", "0"}));
}

TEST_F(PrefsDialog, OnlyAPassingOkAndTheQuitWriteTheFile) {
    struct Case {
        const char* actions;
        std::int64_t writes;
    };
    const Case cases[] = {
        {"type field 2 \"45\"; click \"OK\"", 2},
        {"press enter", 2},
        {"type field 2 \"45\"; click \"Cancel\"", 0},
        {"type field 2 \"95\"; click \"OK\"", 0},
        {"click \"Automatically concatenate lines\"; press escape", 0},
        {"click \"Use CADtools settings\"; click \"Cancel\"", 0},
    };
    start("\"zAxis\": 30");
    std::int64_t count = stored().saveCount;
    EXPECT_EQ(count, 4);
    for (const Case& c : cases) {
        fromMenu(c.actions);
        EXPECT_EQ(stored().saveCount, count + c.writes) << c.actions;
        count = stored().saveCount;
    }
    // The boxes clicked above reach the file with the save at quit.
    app().shutDown();
    const Stored last = stored();
    EXPECT_EQ(last.saveCount, count + 2);
    EXPECT_TRUE(last.autoConcat);
    EXPECT_TRUE(last.useCadTools);
}

struct AngleCase {
    int field;  // 1 the X field, 2 the Z field
    const char* typed;
    const std::string* alert;  // null: OK passes
    double z, x;               // the directions after OK, in degrees
};

TEST_F(PrefsDialog, OkChecksBothAnglesAndAppliesOnlyWhenBothPass) {
    const AngleCase cases[] = {
        {2, "0", nullptr, 0, 150},
        {2, "90", nullptr, 90, 150},
        {2, "-0.5", &zAlert, 30, 150},
        {2, "90.5", &zAlert, 30, 150},
        {1, "0", nullptr, 30, 180},
        {1, "-90", nullptr, 30, 90},
        {1, "0.5", &xAlert, 30, 150},
        {1, "-90.5", &xAlert, 30, 150},
        {1, "-45", nullptr, 30, 135},
        // The number the text begins with; no number at all reads as 0.
        {2, "12abc", nullptr, 12, 150},
        {2, " 7.25e1x", nullptr, 72.5, 150},
        {2, "x", nullptr, 0, 150},
        {1, "x", nullptr, 30, 180},
        // A text that reads as no finite number is refused like an angle out of range.
        {2, "nan", &zAlert, 30, 150},
        {2, "inf", &zAlert, 30, 150},
        {2, "-inf", &zAlert, 30, 150},
        {2, "1e999", &zAlert, 30, 150},
        {1, "nan", &xAlert, 30, 150},
        {1, "-inf", &xAlert, 30, 150},
        {1, "-1e999", &xAlert, 30, 150},
    };
    start();
    for (const AngleCase& c : cases) {
        const std::string what = std::string(c.field == 1 ? "X " : "Z ") + c.typed;
        theGlobals.zAxisAngle = Angle(30, Angle::Unit::degrees);
        theGlobals.xAxisAngle = Angle(150, Angle::Unit::degrees);
        const auto mark = app().transcript().size();
        const auto writes = stored().saveCount;
        // A refused field keeps the focus into the next showing; the user first leaves it, so
        // that the typed text replaces the field's whole text.
        fromMenu("focus \"Cancel\"; type field " + std::to_string(c.field) + " " +
                 host::inQuotes(c.typed) + "; click \"OK\"");
        EXPECT_NEAR(degrees(theGlobals.zAxisAngle), c.z, 1e-9) << what;
        EXPECT_NEAR(degrees(theGlobals.xAxisAngle), c.x, 1e-9) << what;
        const Strings alerts = alertsFrom(mark);
        if (c.alert == nullptr) {
            EXPECT_TRUE(alerts.empty()) << what;
            const Stored now = stored();
            EXPECT_EQ(now.saveCount, writes + 2) << what;
            EXPECT_NEAR(now.zAxis, c.z, 1e-9) << what;
            EXPECT_NEAR(now.xAxis, c.x, 1e-9) << what;
        } else {
            // Once as the field loses the focus to OK, once more for OK itself.
            EXPECT_EQ(alerts, (Strings{*c.alert, *c.alert})) << what;
            EXPECT_EQ(stored().saveCount, writes) << what;
            EXPECT_TRUE(hasFocus(c.field == 1 ? thePrefs->xAxisField : thePrefs->zAxisField))
                << what;
        }
    }
}

struct StoredCase {
    const char* members;  // of "Prefs" in the file
    Strings shown;        // X text, Z text, the two boxes
    Strings alerts;       // for OK without edits
    double z, x;          // the directions afterwards, in degrees
};

// What the file holds is taken as it stands, shown, and checked only by OK.
TEST_F(PrefsDialog, StoredValuesAreShownAsTheyAreAndOkChecksThem) {
    const StoredCase cases[] = {
        {"\"zAxis\": 26.565051177", {"-30", "26.5651", "0", "0"}, {}, 26.5651, 150},
        {"\"xAxis\": 90, \"autoConcat\": true", {"-90", "30", "0", "1"}, {}, 30, 90},
        {"\"zAxis\": 200", {"-30", "200", "0", "0"}, {zAlert}, 200, 150},
        // Both out of range: only the Z angle is reported, and only its field takes the focus.
        {"\"zAxis\": 120, \"xAxis\": 210", {"30", "120", "0", "0"}, {zAlert}, 120, 210},
        {"\"xAxis\": 240.5, \"useCadToolsSettings\": true",
         {"60.5", "30", "1", "0"},
         {xAlert},
         30,
         240.5},
    };
    for (const StoredCase& c : cases) {
        writeFile(c.members);
        start();
        const auto mark = app().transcript().size();
        fromMenu("read; click \"OK\"");
        EXPECT_EQ(lastRead(), c.shown) << c.members;
        EXPECT_EQ(alertsFrom(mark), c.alerts) << c.members;
        EXPECT_NEAR(degrees(theGlobals.zAxisAngle), c.z, 1e-9) << c.members;
        EXPECT_NEAR(degrees(theGlobals.xAxisAngle), c.x, 1e-9) << c.members;
        EXPECT_EQ(hasFocus(thePrefs->zAxisField), c.alerts == Strings{zAlert}) << c.members;
        EXPECT_EQ(hasFocus(thePrefs->xAxisField), c.alerts == Strings{xAlert}) << c.members;
        app().shutDown();
        host.restart();
        plugin = host.loadLinked();
    }
}

// The menu item shows the settings; a double-click on a tool shows the dialog as it was left.
TEST_F(PrefsDialog, TheToolsOptionsShowTheDialogAsItWasLastClosed) {
    start();
    fromMenu("type field 2 \"45.0\"; type field 1 \"-60.00\"; click \"OK\"");
    fromTool("read; press escape");
    EXPECT_EQ(lastRead(), (Strings{"-60.00", "45.0", "0", "0"}));  // as typed
    EXPECT_NEAR(degrees(theGlobals.xAxisAngle), 120, 1e-9);

    // Cancel puts the settings back into the widgets.
    fromTool("read; press escape", "Dunmaro");
    EXPECT_EQ(lastRead(), (Strings{"-60", "45", "0", "0"}));

    // A box changes its setting at once, and Cancel does not take that back.
    fromMenu("type field 2 \"10\"; click \"Use CADtools settings\"; click \"Cancel\"");
    EXPECT_TRUE(theGlobals.useCadToolsSettings);
    EXPECT_NEAR(degrees(theGlobals.zAxisAngle), 45, 1e-9);
    fromMenu(
        "read; click \"Use CADtools settings\"; click \"Automatically concatenate lines\"; "
        "press escape");
    EXPECT_EQ(lastRead(), (Strings{"-60", "45", "1", "0"}));
    EXPECT_FALSE(theGlobals.useCadToolsSettings);
    EXPECT_TRUE(theGlobals.autoConcat);
}

// A click on a label takes the user to its field; an emptied field gets its default text.
TEST_F(PrefsDialog, LabelsFocusTheirFieldsAndAnEmptyFieldTakesItsDefault) {
    start("\"zAxis\": 60, \"xAxis\": 100");
    fromMenu(
        "click \"Z (right) axis angle:\"; type \"15\"; click \"X (left) axis angle:\"; "
        "type \"-20\"; click \"OK\"");
    EXPECT_NEAR(degrees(theGlobals.zAxisAngle), 15, 1e-9);
    EXPECT_NEAR(degrees(theGlobals.xAxisAngle), 160, 1e-9);

    fromMenu("focus field 2; press backspace; focus field 1; press backspace; read; click \"OK\"");
    EXPECT_EQ(lastRead(), (Strings{"", "30", "0", "0"}));  // Z filled when the user left it
    EXPECT_NEAR(degrees(theGlobals.zAxisAngle), 30, 1e-9);
    EXPECT_NEAR(degrees(theGlobals.xAxisAngle), 150, 1e-9);
    fromTool("read; press escape");
    EXPECT_EQ(lastRead(), (Strings{"-30", "30", "0", "0"}));
}

// A field hears that it lost the focus also when the program took it, as when a label's click
// focuses the other field; the check that runs then moves the focus itself and sets off no second
// check from inside.
TEST_F(PrefsDialog, AFieldIsCheckedWhenTheProgramTakesItsFocusButNeverInsideACheck) {
    start("\"zAxis\": 60, \"xAxis\": 100");
    fromMenu("focus field 1; press backspace; click \"Z (right) axis angle:\"; read; press escape");
    EXPECT_EQ(lastRead(), (Strings{"-30", "60", "0", "0"}));
    EXPECT_TRUE(hasFocus(thePrefs->zAxisField));

    // The Z check refuses 120 and focuses the Z field, taking the focus from the X field that the
    // label had just given it.
    auto mark = app().transcript().size();
    fromMenu(
        "focus \"Cancel\"; type field 2 \"120\"; click \"X (left) axis angle:\"; press escape");
    EXPECT_EQ(alertsFrom(mark), Strings{zAlert});
    EXPECT_TRUE(hasFocus(thePrefs->zAxisField));
    EXPECT_FALSE(hasFocus(thePrefs->xAxisField));

    // The same with the X field refused.
    mark = app().transcript().size();
    fromMenu("type field 1 \"20\"; click \"Z (right) axis angle:\"; press escape");
    EXPECT_EQ(alertsFrom(mark), Strings{xAlert});
    EXPECT_TRUE(hasFocus(thePrefs->xAxisField));
}

// Tab visits the X field, then the Z field, and nothing else of the dialog.
TEST_F(PrefsDialog, TabVisitsTheXFieldThenTheZFieldOnly) {
    start();
    fromMenu(
        "press tab; read field 1; press tab; read field 2; press tab; read field 1; press "
        "backtab; read field 2; press escape");
    Strings focused;
    for (const std::string& line : app().transcript()) {
        if (line.rfind("  field ", 0) == 0) {
            focused.push_back(line.substr(0, 9) +
                              (line.find(", focused") != std::string::npos ? " focused" : ""));
        }
    }
    EXPECT_EQ(focused, (Strings{"  field 1 focused", "  field 2 focused", "  field 1 focused",
                                "  field 2 focused"}));
}

// The dialog writes its angles with "." whatever the locale, and OK reads them back the same
// way: under a locale with a decimal comma an OK without edits keeps a stored 26.565051177 at
// 26.5651, and "45,5" is read as 45.
TEST_F(PrefsDialog, UnderADecimalCommaLocaleAnglesReadBackAsShown) {
    std::locale german;
    ASSERT_NO_THROW(german = std::locale("de_DE.UTF-8"))
        << "the locale de_DE.UTF-8 is missing: scripts/setup.sh installs it";
    start("\"zAxis\": 26.565051177, \"xAxis\": 135.5");
    const std::locale previous = std::locale::global(german);
    fromMenu("read; click \"OK\"");
    const Strings shown = lastRead();
    const double z = degrees(theGlobals.zAxisAngle), x = degrees(theGlobals.xAxisAngle);
    fromMenu("type field 2 \"45,5\"; click \"OK\"");
    const double typedZ = degrees(theGlobals.zAxisAngle);
    std::locale::global(previous);
    EXPECT_EQ(shown, (Strings{"-44.5", "26.5651", "0", "0"}));
    EXPECT_NEAR(z, 26.5651, 1e-9);
    EXPECT_NEAR(x, 135.5, 1e-9);
    EXPECT_NEAR(typedZ, 45, 1e-9);
    EXPECT_NEAR(stored().zAxis, 45, 1e-9);
}

}  // namespace
