// The preferences dialog: the two axis angles (the X axis shown as its direction minus 180, so
// both read as the angle from the horizontal) and the two options.
#include <optional>
#include <string>

#include "hdi/core/alerts.h"
#include "hdi/core/angle.h"
#include "hdi/core/callback.h"
#include "hdi/core/dialog_geometry.h"
#include "hdi/core/label.h"
#include "mv/product.h"
#include "mv/text.h"
#include "trevale/angle_text.h"
#include "trevale/globals.h"
#include "trevale/prefs.h"

namespace mv {
namespace {
using hdi::core::Angle;
using hdi::core::Point;
using Callback = hdi::core::__Callback<mvPrefs>;

constexpr const char* defaultZText = "30";
constexpr const char* defaultXText = "-30";
constexpr const char* zRangeAlert = "Z axis must be in the range 0 to 90";
constexpr const char* xRangeAlert = "X axis must be in the range 0 to -90.";
constexpr double shownXOffset = 180;  // the dialog shows the X direction minus this
constexpr std::int16_t defaultNotation = -1;

// The field's angle, after an empty field has been given its default text. Empty when the angle
// is no finite number or lies outside low .. high, ends included.
std::optional<double> angleIn(hdi::core::TextField& field, const char* defaultText, double low,
                              double high) {
    if (field.text().empty()) field.setText(defaultText);
    const std::optional<double> angle = trv::readAngleText(field.text());
    if (!angle || *angle < low || *angle > high) return std::nullopt;
    return angle;
}

// Only reached after the fields passed validateAxes, so the text reads as a finite number.
double passedAngle(const hdi::core::TextField& field) {
    return trv::readAngleText(field.text()).value_or(0);
}

}  // namespace

void mvPrefs::postStartup() {
    mvBasePrefs::postStartup();
    prefsDialog = hdi::core::ModalDialog(
        std::string(productName) + " Preferences", hdi::core::Size(240, 100),
        hdi::core::ModalDialog::ButtonOptions(true, Callback(this, &mvPrefs::onOk), true, ""),
        hdi::core::ModalDialog::ButtonOptions(true, Callback(this, &mvPrefs::onCancel), true, ""));

    hdi::core::Label xLabel(Point(16, 18), "X (left) axis angle:", 120);
    xLabel.setClickCallback(Callback(this, &mvPrefs::onXLabelClick));
    prefsDialog.addWidget(xLabel);

    xAxisField = hdi::core::TextField(Point(136, 16), defaultXText, 80);
    xAxisField.setJustification(hdi::core::TextField::LeftJustify);
    xAxisField.setValueChangedCallback(Callback(this, &mvPrefs::onAxisFieldChanged));
    prefsDialog.addWidget(xAxisField);

    hdi::core::Label zLabel(Point(16, 42), "Z (right) axis angle:", 120);
    zLabel.setClickCallback(Callback(this, &mvPrefs::onZLabelClick));
    prefsDialog.addWidget(zLabel);

    zAxisField = hdi::core::TextField(Point(136, 40), defaultZText, 80);
    zAxisField.setJustification(hdi::core::TextField::LeftJustify);
    zAxisField.setValueChangedCallback(Callback(this, &mvPrefs::onAxisFieldChanged));
    prefsDialog.addWidget(zAxisField);

    useCadToolsBox = hdi::core::Checkbox(Point(16, 66), "Use CADtools settings", 208, 0);
    useCadToolsBox.setTooltip("If you use CADtools, check this to import CADaxonometric settings.");
    useCadToolsBox.setClickCallback(Callback(this, &mvPrefs::onUseCadToolsClick));
    prefsDialog.addWidget(useCadToolsBox);

    autoConcatBox = hdi::core::Checkbox(Point(16, 90), "Automatically concatenate lines", 208, 0);
    autoConcatBox.setTooltip("To override this setting, press Control before releasing the mouse.");
    autoConcatBox.setClickCallback(Callback(this, &mvPrefs::onAutoConcatClick));
    prefsDialog.addWidget(autoConcatBox);

    hdi::core::TabOrder order = prefsDialog.tabOrder();
    order.addWidget(xAxisField);
    order.addWidget(zAxisField);

    refreshDialog();
}

void mvPrefs::refreshDialog() {
    zAxisField.setText(numberToText(theGlobals.zAxisAngle.degrees(), defaultNotation));
    xAxisField.setText(
        numberToText(theGlobals.xAxisAngle.degrees() - shownXOffset, defaultNotation));
    autoConcatBox.setState(theGlobals.autoConcat ? 1 : 0);
    useCadToolsBox.setState(theGlobals.useCadToolsSettings ? 1 : 0);
}

void mvPrefs::applyDialog() {
    theGlobals.zAxisAngle.setValue(passedAngle(zAxisField), Angle::Unit::degrees);
    theGlobals.xAxisAngle.setValue(passedAngle(xAxisField) + shownXOffset, Angle::Unit::degrees);
    theGlobals.autoConcat = autoConcatBox.state() == 1;
    theGlobals.useCadToolsSettings = useCadToolsBox.state() == 1;
}

bool mvPrefs::validateAxes() {
    // Giving a field the focus takes it from the other, whose changed callback then runs inside
    // this check: it must not set off a second one.
    struct Running {
        bool& flag;
        explicit Running(bool& running) : flag(running) { flag = true; }
        ~Running() { flag = false; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(validating_);
    // The Z field first: while it is wrong the X field is not looked at.
    if (!angleIn(zAxisField, defaultZText, 0, 90)) {
        hdi::core::showMessage(zRangeAlert);
        zAxisField.focus();
        return false;
    }
    if (!angleIn(xAxisField, defaultXText, -90, 0)) {
        hdi::core::showMessage(xRangeAlert);
        xAxisField.focus();
        return false;
    }
    return true;
}

void mvPrefs::onOk() {
    // A refused OK applies and writes nothing; the dialog ends all the same.
    if (!validateAxes()) return;
    applyDialog();
    writePrefs();
}

void mvPrefs::onCancel() {
    refreshDialog();
}

void mvPrefs::onMenuItem() {
    refreshDialog();
    prefsDialog.showModal();
}

// A field lost the focus, to the user or to the program: its check runs, unless one is running.
void mvPrefs::onAxisFieldChanged() {
    if (!validating_) validateAxes();
}

void mvPrefs::onXLabelClick() {
    xAxisField.focus();
}

void mvPrefs::onZLabelClick() {
    zAxisField.focus();
}

// A box changes its setting at once, also when the dialog is then cancelled; the file hears of
// it at the next save.
void mvPrefs::onAutoConcatClick() {
    theGlobals.autoConcat = !theGlobals.autoConcat;
    autoConcatBox.setState(theGlobals.autoConcat ? 1 : 0);
}

void mvPrefs::onUseCadToolsClick() {
    theGlobals.useCadToolsSettings = !theGlobals.useCadToolsSettings;
    useCadToolsBox.setState(theGlobals.useCadToolsSettings ? 1 : 0);
}

}  // namespace mv
