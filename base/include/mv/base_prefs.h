// The maker's common base of a plug-in's preferences object: it finds or makes the preferences
// folder at start-up, loads the preferences file, welcomes the user when there was none yet,
// reads and writes the update settings, and puts the plug-in's item into the maker's submenu
// "Morvane Plugins", which all the maker's plug-ins in one host share in its Preferences menu.
//
// The plug-in derives its own object and calls each base operation first. Base operations call
// showWelcome, readPrefs, save, writePrefs and postStartupHook through the virtual table, so the
// derived versions run.
//
// Not yet built: the update check and its dialog; postStartup starts no check.
#pragma once

#include <cstdint>
#include <string>

#include "hdi/core/menu_group.h"
#include "hdi/core/menu_item.h"
#include "hdi/core/pref_values.h"
#include "hdi/core/preferences.h"

namespace mv {

class mvBasePrefs {
  public:
    mvBasePrefs();
    mvBasePrefs(const mvBasePrefs&) = delete;
    mvBasePrefs& operator=(const mvBasePrefs&) = delete;
    // Leaves the submenu and the item in the host's menus and writes nothing.
    virtual ~mvBasePrefs();

    // The update settings' defaults: every 7 days, due today. Nothing is saved.
    virtual void setDefaults();
    // At host start-up: the folders, the first load of the file, the welcome on a new file, then
    // readPrefs and save. A folder that cannot be found or made stops it, and so does a file that
    // cannot be loaded; every failure but a missing maker folder is reported.
    virtual void initialize();
    virtual void postStartup();
    virtual void preShutdown();
    virtual void shutdown();
    virtual void readPrefs();
    // The settings into the document, then the whole file is written.
    virtual bool writePrefs();
    // The file into a new document, or again into the one held.
    virtual bool loadPrefsFile();
    virtual bool save();
    virtual bool postStartupHook(bool);
    virtual void showWelcome();

    // Finds the maker's submenu among the host's submenus, or makes it in the host's Preferences
    // group, and adds the item named by the plug-in name and "..." with a callback that does
    // nothing (the plug-in sets its own).
    void addMakerMenu(std::string name);

    hdi::core::StringPref dueDatePref;
    hdi::core::NumberPref frequencyPref;
    hdi::core::BoolPref autoCheckPref;
    hdi::core::Preferences prefsTree;
    // The file's full path; while initialize stopped early, only as far as it was built.
    std::string prefsPath;
    hdi::core::MenuGroup makerMenuGroup;
    hdi::core::MenuItem makerMenuItem;
    std::int32_t checkFrequency = 7;  // days between automatic update checks
    bool checkIsDue = true;
    bool autoCheck = true;
    std::string dueDate;  // "Y-m-d": the first day the next automatic check is due
    bool prefsFileIsNew = false;

  private:
    void doNothing() {}

    // Set when initialize built the file's whole path. Until then prefsPath names a folder, or
    // nothing, and loads and saves do nothing and fail rather than write a file in its place.
    bool prefsPathIsFile_ = false;
};

}  // namespace mv
