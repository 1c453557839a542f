// The plug-in's preferences object, on top of the maker's base: the four tool settings in the
// preferences file ("zAxis", "xAxis", "autoConcat", "useCadToolsSettings"), copied into
// theGlobals where the tools read them, and the preferences dialog in which the user edits them.
// The dialog opens from the plug-in's item in the maker's Preferences submenu and, as their
// options dialog, from a double-click on either tool.
#pragma once

#include "hdi/core/checkbox.h"
#include "hdi/core/modal_dialog.h"
#include "hdi/core/pref_values.h"
#include "hdi/core/text_field.h"
#include "mv/base_prefs.h"

namespace mv {

class mvPrefs : public mvBasePrefs {
  public:
    mvPrefs();
    ~mvPrefs() override;

    // The base's start-up, then, whatever its outcome, the plug-in's item in the maker's
    // Preferences submenu and a fresh read and write of the file.
    void initialize() override;
    // The base's steps, then the preferences dialog is built and shows the settings.
    void postStartup() override;
    // The base's steps (they save), then the dialog's window goes.
    void preShutdown() override;
    // The base's settings, then the four tool settings; absent keys get their defaults. Values
    // outside the dialog's ranges are taken as they stand.
    void readPrefs() override;
    // The base writes the file; the four tool settings follow and the file is written again.
    bool writePrefs() override;

    // The dialog's widgets from theGlobals, and back.
    void refreshDialog();
    void applyDialog();
    // Checks the Z field, then the X field: an empty one gets its default text; the first angle
    // that is out of range, or no finite number, is named in an alert and its field gets the
    // focus. True when both passed. It also runs whenever either field loses the focus, however
    // the focus moved, but never inside itself.
    bool validateAxes();

    // Callbacks of the dialog and of the menu item.
    void onOk();
    void onCancel();
    void onMenuItem();
    void onAxisFieldChanged();
    void onXLabelClick();
    void onZLabelClick();
    void onAutoConcatClick();
    void onUseCadToolsClick();

    hdi::core::NumberPref zAxisPref;
    hdi::core::NumberPref xAxisPref;
    hdi::core::BoolPref autoConcatPref;
    hdi::core::BoolPref useCadToolsPref;
    hdi::core::ModalDialog prefsDialog;  // empty until postStartup
    hdi::core::TextField zAxisField;
    hdi::core::TextField xAxisField;
    hdi::core::Checkbox autoConcatBox;
    hdi::core::Checkbox useCadToolsBox;

  private:
    bool validating_ = false;  // validateAxes is running
};

}  // namespace mv
