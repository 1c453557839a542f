// The maker's base preferences object: the folders, the file and the welcome at start-up, the
// update settings read from the file, and the maker's shared Preferences submenu.
#include "mv/base_prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "hdi/core/date.h"
#include "hdi/core/preferences.h"
#include "support/kit_scope.h"
#include "support/module_host.h"

namespace {

namespace fs = std::filesystem;

std::string day(std::int64_t fromToday) {
    hdi::core::Date date = hdi::core::Date::today();
    date += hdi::core::Duration(fromToday);
    return date.format("Y-m-d");
}

std::vector<std::string> alerts(const host::HostApp& app) {
    std::vector<std::string> shown;
    for (const auto& line : app.transcript()) {
        if (line.rfind("alert from ", 0) == 0) shown.push_back(line.substr(line.find(": ") + 2));
    }
    return shown;
}

struct Stored {
    std::string dueDate;
    std::int64_t frequency;
    bool autoCheck;
    std::int64_t saveCount;
};

// The update settings as the file now holds them; a missing one reads as a value no default is.
Stored storedIn(const fs::path& file) {
    hdi::core::Preferences prefs;
    if (!prefs.load(file.string())) throw std::runtime_error("no preferences file");
    hdi::core::StringPref due;
    hdi::core::NumberPref frequency;
    hdi::core::BoolPref autoCheck;
    hdi::core::NumberPref saves;
    prefs.stringPref("vCheckDue", "missing", due);
    prefs.integerPref("vCheckFreq", -1, frequency);
    prefs.boolPref("autoVCheck", false, autoCheck);
    prefs.integerPref("SaveCount", -1, saves);
    return {due.value(), frequency.intValue(), autoCheck.value(), saves.intValue()};
}

struct BasePrefs : testing::Test {
    ModuleHost host;
    hostapi::PluginRef plugin = host.loadLinked();
    fs::path maker = host.profile() / "Morvane";
    fs::path product = maker / "Trevale 16";
    fs::path file = product / "Preferences";

    void writeFile(const std::string& bytes) {
        fs::create_directories(product);
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

TEST_F(BasePrefs, TheFirstStartUpMakesBothFoldersWelcomesOnceAndWritesTheDefaults) {
    host.app().startUp();
    EXPECT_TRUE(fs::is_directory(maker));
    ASSERT_TRUE(fs::is_directory(product));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(product).permissions()), 0777 & ~mask);
    const Stored stored = storedIn(file);
    EXPECT_EQ(stored.dueDate, day(0));
    EXPECT_EQ(stored.frequency, 7);
    EXPECT_TRUE(stored.autoCheck);
    // Written at the base's start, again once the plug-in has added its menu item, each time
    // twice (the update settings, then the plug-in's own), and twice more at quit.
    EXPECT_EQ(stored.saveCount, 4);
    EXPECT_EQ(alerts(host.app()),
              (std::vector<std::string>{"Welcome to Trevale! \\nPlugin successfully installed."}));
    host.app().shutDown();
    EXPECT_EQ(storedIn(file).saveCount, 6);

    host.restart();
    host.loadLinked();
    host.app().startUp();
    host.app().shutDown();
    EXPECT_TRUE(alerts(host.app()).empty());
}

TEST_F(BasePrefs, AnUnreadableFileIsReplacedWithTheDefaultsWithoutAWord) {
    writeFile("\xEF\xBB\xBF{\"Prefs\": {\"vCheckFreq\": 30}}");  // a signature: unreadable
    host.app().startUp();
    host.app().shutDown();
    EXPECT_TRUE(alerts(host.app()).empty());
    const Stored stored = storedIn(file);
    EXPECT_EQ(stored.frequency, 7);
    EXPECT_EQ(stored.dueDate, day(0));
}

struct SettingsCase {
    std::string members;  // the members of "Prefs" in the file
    bool checkIsDue;
    std::int32_t checkFrequency;
    bool autoCheck;
};

TEST_F(BasePrefs, TheUpdateSettingsAreReadFromTheFile) {
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    constexpr auto least = std::numeric_limits<std::int32_t>::min();
    const std::vector<SettingsCase> cases = {
        {"\"vCheckDue\": \"" + day(1) + "\"", false, 7, true},
        {"\"vCheckDue\": \"" + day(0) + "\"", true, 7, true},
        {"\"vCheckDue\": \"" + day(-1) + "\"", true, 7, true},
        {"\"vCheckDue\": \"next week\"", true, 7, true},
        {"\"vCheckDue\": \"" + day(30) + "\", \"vCheckFreq\": 7.5", false, 8, true},
        // A day count beyond 32 bits keeps its sign's limit.
        {"\"vCheckFreq\": 4294967303", true, most, true},
        {"\"vCheckFreq\": -4294967303", true, least, true},
        {"\"vCheckFreq\": 2147483647", true, most, true},
        {"\"autoVCheck\": false", true, 7, false},
        {"\"autoVCheck\": 0", true, 7, true},  // not a boolean: the default
    };
    KitScope kit(host.app(), plugin);
    for (const auto& tested : cases) {
        writeFile("{\"Prefs\": {" + tested.members + "}}");
        mv::mvBasePrefs prefs;
        prefs.initialize();
        EXPECT_EQ(prefs.checkIsDue, tested.checkIsDue) << tested.members;
        EXPECT_EQ(prefs.checkFrequency, tested.checkFrequency) << tested.members;
        EXPECT_EQ(prefs.autoCheck, tested.autoCheck) << tested.members;
        EXPECT_FALSE(prefs.prefsFileIsNew);
    }
    EXPECT_TRUE(alerts(host.app()).empty());
}

struct FolderFailure {
    const char* what;
    std::function<void(BasePrefs&)> prepare;
    std::vector<std::string> messages;
    fs::path BasePrefs::*untouched;  // what must still be as prepared afterwards
};

TEST_F(BasePrefs, AFolderThatCannotBeUsedStopsTheStartAndLaterSavesWriteNothing) {
    const std::string creating =
        "There was an error creating the preferences directory. Please report this as a bug.";
    const std::string verifying =
        "There was an error verifying the preferences location. Please report this as a bug.";
    // A link to nowhere: no folder exists there, and none can be made in its place.
    const std::vector<FolderFailure> cases = {
        {"maker folder",
         [](BasePrefs& t) { fs::create_directory_symlink("nowhere", t.maker); },
         {},
         &BasePrefs::maker},
        {"product folder",
         [](BasePrefs& t) {
             fs::create_directories(t.maker);
             fs::create_directory_symlink("nowhere", t.product);
         },
         {creating, verifying},
         &BasePrefs::product},
    };
    for (const auto& tested : cases) {
        BasePrefs& t = *this;
        fs::remove_all(maker);
        fs::create_directories(host.profile());
        tested.prepare(t);
        const auto before = host.app().transcript().size();
        KitScope kit(host.app(), plugin);
        {
            mv::mvBasePrefs prefs;
            prefs.initialize();
            std::vector<std::string> shown;
            for (auto at = before; at < host.app().transcript().size(); ++at) {
                const auto& line = host.app().transcript()[at];
                if (line.rfind("alert from ", 0) == 0) {
                    shown.push_back(line.substr(line.find(": ") + 2));
                }
            }
            EXPECT_EQ(shown, tested.messages) << tested.what;
            EXPECT_FALSE(prefs.loadPrefsFile()) << tested.what;
            EXPECT_FALSE(prefs.writePrefs()) << tested.what;
            EXPECT_FALSE(prefs.save()) << tested.what;
        }
        const fs::path& kept = t.*tested.untouched;
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(kept))) << tested.what;
    }
}

// A folder where the file should be is a file that cannot be opened: no message, no welcome, the
// defaults, and the folder is left as it is (the module's log says why).
TEST_F(BasePrefs, AFolderInTheFilesPlaceGivesTheDefaultsWithoutAWord) {
    fs::create_directories(file);
    {
        KitScope kit(host.app(), plugin);
        mv::mvBasePrefs prefs;
        prefs.initialize();
        EXPECT_FALSE(prefs.prefsFileIsNew);
        EXPECT_EQ(prefs.checkFrequency, 7);
        EXPECT_TRUE(prefs.autoCheck);
        EXPECT_EQ(prefs.dueDate, day(0));
        EXPECT_TRUE(prefs.loadPrefsFile());
        EXPECT_FALSE(prefs.save());
    }
    host.app().startUp();
    host.app().shutDown();
    EXPECT_TRUE(alerts(host.app()).empty());
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(fs::is_empty(file));
    bool logged = false;
    for (const auto& line : host.app().transcript()) {
        logged =
            logged || line.find("logs: preferences file " + file.string() +
                                " cannot be read (it is not a regular file)") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(BasePrefs, TheHooksOfTheLifecycleChangeNothingOfTheirOwn) {
    KitScope kit(host.app(), plugin);
    mv::mvBasePrefs prefs;
    EXPECT_TRUE(prefs.postStartupHook(false));
    EXPECT_TRUE(prefs.postStartupHook(true));
    prefs.initialize();
    const std::string before = storedIn(file).dueDate;
    prefs.shutdown();
    prefs.postStartup();
    EXPECT_EQ(storedIn(file).dueDate, before);
    EXPECT_EQ(prefs.dueDate, day(0));

    // Defaults: every 7 days, due today, nothing saved.
    prefs.checkFrequency = 30;
    prefs.dueDate = day(5);
    prefs.checkIsDue = false;
    prefs.manualCheck = true;
    prefs.autoCheck = false;
    prefs.setDefaults();
    EXPECT_EQ(prefs.checkFrequency, 7);
    EXPECT_EQ(prefs.dueDate, day(0));
    EXPECT_TRUE(prefs.checkIsDue);
    EXPECT_FALSE(prefs.manualCheck);
    EXPECT_FALSE(prefs.autoCheck);  // not one of the defaults it sets
}

}  // namespace
