// The maker's common base of a plug-in's preferences object: it finds or makes the preferences
// folder at start-up, loads the preferences file, welcomes the user when there was none yet,
// reads and writes the update settings, and puts the plug-in's item into the maker's submenu
// "Morvane Plugins", which all the maker's plug-ins in one host share in its Preferences menu.
//
// The plug-in derives its own object and calls each base operation first. Base operations call
// showWelcome, readPrefs, save, writePrefs and postStartupHook through the virtual table, so the
// derived versions run.
//
// It also carries the maker's update check: it asks the update server for the product's current
// version, and when a newer one exists shows the update dialog, where the user sets the days
// between automatic checks or opens the download address of the build for the running host.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hdi/core/checkbox.h"
#include "hdi/core/internet_get.h"
#include "hdi/core/label.h"
#include "hdi/core/menu_group.h"
#include "hdi/core/menu_item.h"
#include "hdi/core/modal_dialog.h"
#include "hdi/core/pref_values.h"
#include "hdi/core/preferences.h"
#include "hdi/core/text_field.h"

namespace mv {

class mvBasePrefs {
  public:
    mvBasePrefs();
    mvBasePrefs(const mvBasePrefs&) = delete;
    mvBasePrefs& operator=(const mvBasePrefs&) = delete;
    // Leaves the submenu and the item in the host's menus and writes nothing.
    virtual ~mvBasePrefs();

    // The update settings' defaults: every 7 days, due today, no check started by the user.
    // Nothing is saved.
    virtual void setDefaults();
    // At host start-up: the folders, the first load of the file, the welcome on a new file, then
    // readPrefs and save. A folder that cannot be found or made stops it; every failure but a
    // missing maker folder is reported. A file that cannot be read is no failure: the plug-in runs
    // on its defaults, and the file is left as it is.
    virtual void initialize();
    // Builds the update dialog, then starts an automatic check when one is on and due.
    virtual void postStartup();
    // Saves, then destroys the update dialog's window.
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

    // --- The update check ------------------------------------------------------------------------
    // Asks the update server for the current version. A check started while another is pending
    // cancels that one, whose answer never arrives, and takes its place.
    void checkForUpdate(bool manual);
    // The request's callbacks: a newer version (or, on a manual check, none) shows the update
    // dialog; a manual check reports an unusable answer, and a failure only when the host is
    // offline. An automatic check stays silent otherwise and changes nothing.
    void onUpdateResponse();
    void onUpdateError();
    // Clamps the day count to 1 .. 90, moves the due date that many days past today and saves.
    void scheduleNextCheck();
    void buildUpdateDialog();
    // The update dialog's callbacks.
    void onAutoCheckChanged();
    void onFrequencyChanging();
    void onFrequencyCommitted();
    void onNotNow();
    void onGetUpdate();

    // The check in flight; empty while none is.
    std::unique_ptr<hdi::core::InternetGET> request;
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
    hdi::core::ModalDialog updateDialog;
    std::string frequencyText;  // the day field's last accepted text
    hdi::core::TextField frequencyField;
    hdi::core::Label updateLabel;
    hdi::core::Checkbox autoCheckBox;
    bool prefsFileIsNew = false;
    bool manualCheck = false;  // the check in flight was started by the user

  protected:
    // True once initialize has built the file's whole path; until then prefsPath names a folder,
    // or nothing, and loads and saves do nothing and fail rather than write a file in its place.
    bool prefsPathIsFile() const { return prefsPathIsFile_; }

  private:
    void doNothing() {}
    // Both buttons read the day field: no number gives 7, more than 7 days warns.
    void readDayCount();

    bool prefsPathIsFile_ = false;  // see prefsPathIsFile()
};

}  // namespace mv
