// The plug-in's preferences object: the four tool settings in the preferences file and in
// theGlobals. The dialog's side is in prefs_dialog.cpp.
#include "trevale/prefs.h"

#include "hdi/core/angle.h"
#include "hdi/core/callback.h"
#include "mv/product.h"
#include "trevale/globals.h"

namespace mv {
namespace {
using hdi::core::Angle;

constexpr double defaultZAxis = 30.0;
constexpr double defaultXAxis = 150.0;
}  // namespace

mvPrefs::mvPrefs() = default;
mvPrefs::~mvPrefs() = default;

void mvPrefs::initialize() {
    mvBasePrefs::initialize();
    addMakerMenu(productName);
    makerMenuItem.setCallback(hdi::core::__Callback<mvPrefs>(this, &mvPrefs::onMenuItem));
    // The file just written is read again, so the tool settings are bound to the tree that the
    // writes below go to even when the base's start stopped before its own read.
    loadPrefsFile();
    readPrefs();
    writePrefs();
}

void mvPrefs::preShutdown() {
    mvBasePrefs::preShutdown();
    prefsDialog.destroyWindow();
}

void mvPrefs::readPrefs() {
    mvBasePrefs::readPrefs();
    prefsTree.numberPref("zAxis", defaultZAxis, zAxisPref);
    prefsTree.numberPref("xAxis", defaultXAxis, xAxisPref);
    prefsTree.boolPref("autoConcat", false, autoConcatPref);
    prefsTree.boolPref("useCadToolsSettings", false, useCadToolsPref);
    theGlobals.zAxisAngle = Angle(zAxisPref.doubleValue(), Angle::Unit::degrees);
    theGlobals.xAxisAngle = Angle(xAxisPref.doubleValue(), Angle::Unit::degrees);
    theGlobals.autoConcat = autoConcatPref.value();
    theGlobals.useCadToolsSettings = useCadToolsPref.value();
}

bool mvPrefs::writePrefs() {
    const bool baseWritten = mvBasePrefs::writePrefs();
    zAxisPref.setDoubleValue(theGlobals.zAxisAngle.degrees());
    xAxisPref.setDoubleValue(theGlobals.xAxisAngle.degrees());
    autoConcatPref.setValue(theGlobals.autoConcat);
    useCadToolsPref.setValue(theGlobals.useCadToolsSettings);
    // Without a file to write to, the base has said so; there is nothing to write again.
    if (!baseWritten) return false;
    return prefsTree.save(prefsPath);
}

}  // namespace mv
