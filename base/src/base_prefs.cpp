/*
 * Holds the update settings and the preferences tree for a plug-in. initialize builds the file
 * path step by step, loads the tree, then calls the virtual readPrefs and save. writePrefs copies
 * the three settings into their pref objects, and it writes the file only once prefsPathIsFile_ is
 * set.
 */
#include "mv/base_prefs.h"

#include <algorithm>
#include <limits>

#include "hdi/core/alerts.h"
#include "hdi/core/callback.h"
#include "hdi/core/date.h"
#include "hdi/core/files.h"
#include "mv/maker_menu.h"
#include "mv/product.h"

namespace mv {
namespace {

constexpr const char* makerFolder = "Morvane";
// Path parts are joined by plain concatenation, each starting with its own backslash: maker
// folder, then product folder, then this name.
constexpr const char* fileName = "\\Preferences";
constexpr const char* makerMenuTitle = "Morvane Plugins";
constexpr const char* dateFormat = "Y-m-d";
constexpr std::uint32_t productFolderBits = 0777;
constexpr std::int64_t defaultFrequency = 7;

constexpr const char* creatingFolderFailed =
    "There was an error creating the preferences directory. Please report this as a bug.";
constexpr const char* verifyingFolderFailed =
    "There was an error verifying the preferences location. Please report this as a bug.";
constexpr const char* loadingFailed =
    "There was an error loading the preferences file. Please report this as a bug.";

// The product's own folder inside the maker's: its name and major release, "\\Trevale 16".
std::string productFolder() {
    return std::string("\\") + productName + " " + productMajorVersion;
}

std::string today() {
    return hdi::core::Date::today().format(dateFormat);
}

// A day count from the file may be any 64-bit number; one outside the 32-bit range keeps its
// sign's limit instead of wrapping around to an arbitrary one.
std::int32_t clampedDays(std::int64_t days) {
    // For example, 5000000000 becomes 2147483647 and -5000000000 becomes -2147483648.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        days, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

mvBasePrefs::mvBasePrefs() = default;
mvBasePrefs::~mvBasePrefs() = default;

void mvBasePrefs::setDefaults() {
    checkFrequency = static_cast<std::int32_t>(defaultFrequency);
    dueDate = today();
    // The due date is today, so checkIsDue comes out true.
    checkIsDue = hdi::core::Date::today() >= hdi::core::Date(dueDate);
}

void mvBasePrefs::initialize() {
    prefsFileIsNew = false;
    prefsPath = hdi::core::userAppDataPath(makerFolder, true);
    // A missing maker folder stops initialization without a message, and prefsPathIsFile_ stays
    // false, so later saves fail.
    if (!hdi::core::pathExists(prefsPath)) return;

    prefsPath += productFolder();
    if (!hdi::core::pathExists(prefsPath) &&
        !hdi::core::createFolder(prefsPath, productFolderBits)) {
        hdi::core::showMessage(creatingFolderFailed);
    }
    // This check also catches a createFolder that reported success without leaving a folder. When
    // creation fails, both messages are shown.
    if (!hdi::core::pathExists(prefsPath)) {
        hdi::core::showMessage(verifyingFolderFailed);
        return;
    }

    prefsPath += fileName;
    // This is set before the load, so loadPrefsFile and writePrefs work on this path even if the
    // first load fails.
    prefsPathIsFile_ = true;
    prefsFileIsNew = !hdi::core::pathExists(prefsPath);
    // A failed load returns before readPrefs and save, so the unreadable file is never overwritten
    // and the defaults stay in force.
    if (!prefsTree.load(prefsPath)) {
        hdi::core::showMessage(loadingFailed);
        return;
    }
    if (prefsFileIsNew) showWelcome();
    readPrefs();
    save();
}

void mvBasePrefs::preShutdown() {
    save();
    updateDialog.destroyWindow();
}

void mvBasePrefs::shutdown() {}

void mvBasePrefs::readPrefs() {
    const std::string now = today();
    // A missing key reads as today.
    prefsTree.stringPref("vCheckDue", now, dueDatePref);
    dueDate = dueDatePref.value();
    prefsTree.integerPref("vCheckFreq", defaultFrequency, frequencyPref);
    // The stored integer may be 64-bit, so it is clamped rather than narrowed.
    checkFrequency = clampedDays(frequencyPref.intValue());
    prefsTree.boolPref("autoVCheck", true, autoCheckPref);
    autoCheck = autoCheckPref.value();
    // A due date that is no date reads as 1970-01-01: the check is due.
    checkIsDue = hdi::core::Date::today() >= hdi::core::Date(dueDate);
}

bool mvBasePrefs::writePrefs() {
    dueDatePref.setValue(dueDate);
    frequencyPref.setIntValue(checkFrequency);
    autoCheckPref.setValue(autoCheck);
    // The settings reach the pref objects even when nothing can be written.
    if (!prefsPathIsFile_) return false;
    return prefsTree.save(prefsPath);
}

bool mvBasePrefs::loadPrefsFile() {
    if (!prefsPathIsFile_) return false;
    // An empty tree gets its first load, and a filled one is reloaded in place.
    return prefsTree.isEmpty() ? prefsTree.load(prefsPath) : prefsTree.reload(prefsPath);
}

bool mvBasePrefs::save() {
    return writePrefs();
}

bool mvBasePrefs::postStartupHook(bool) {
    return true;
}

void mvBasePrefs::showWelcome() {
    hdi::core::showMessage(std::string("Welcome to ") + productName +
                           "! \nPlugin successfully installed.");
}

void mvBasePrefs::addMakerMenu(std::string name) {
    makerMenuGroup = findOrMakeSubmenu(hdi::core::PreferencesMenuGroup, makerMenuTitle);
    makerMenuItem =
        hdi::core::MenuItem(makerMenuGroup, name + "...",
                            hdi::core::__Callback<mvBasePrefs>(this, &mvBasePrefs::doNothing));
}

}  // namespace mv
