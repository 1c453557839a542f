// The update check of the base preferences object: the request, its answer and the update
// dialog.
#include <algorithm>
#include <limits>
#include <string>

#include "hdi/core/alerts.h"
#include "hdi/core/button.h"
#include "hdi/core/callback.h"
#include "hdi/core/date.h"
#include "hdi/core/duration.h"
#include "hdi/core/illustrator.h"
#include "mv/base_prefs.h"
#include "mv/leading_decimal.h"
#include "mv/maker_site.h"
#include "mv/product.h"
#include "mv/text.h"

namespace mv {
namespace {

using Callback = hdi::core::__Callback<mvBasePrefs>;

constexpr std::int32_t fewestDays = 1;
constexpr std::int32_t mostDays = 90;
// The default of a day field without a number, and the most days accepted without a warning.
constexpr std::int32_t recommendedDays = 7;
constexpr int ticked = 1;

constexpr const char* dateFormat = "Y-m-d";
constexpr const char* offlinePhrase = "Internet appears to be offline.";

const std::string product = productName;
const std::string connectionFailed =
    "Unable to establish internet connection to check for " + product + " plugin update: ";
const std::string recommendation =
    "Update checks to this version of " + product + " are recommended at least every 7 days.";
const std::string disableQuestion = "Are you sure you want to disable this? " + recommendation;
const std::string updateAvailable = "An update to " + product + " plugin is available.";
const std::string upToDate = "Your " + product + " plugin is up to date.";

std::string checkAddress() {
    return std::string(updateServer) + "/check/currentversion.php?p=" + productUpdateCode;
}

std::string checkFailed() {
    return "Software update check for " + product + " plugin failed. Please check " +
           makerSiteHost + " web site for a product update, then contact " + supportAddress +
           " if this problem persists.";
}

// The build for the running host: its major version and word size name the file.
std::string downloadAddress() {
    const hdi::core::Illustrator* host = hdi::core::Illustrator::instance();
    return std::string(downloadServer) + "/software/" + "plugins/" + "win/" + product +
           productMajorVersion + "-" + std::to_string(host->majorVersion()) + "x" +
           std::to_string(host->bitness()) + ".zip";
}

// A day count the user typed may exceed what 32 bits hold; it keeps the largest one then.
std::int32_t wholeDays(double days) {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(days, 0.0, largest));
}

}  // namespace

void mvBasePrefs::postStartup() {
    buildUpdateDialog();
    if (autoCheck && checkIsDue) checkForUpdate(false);
    postStartupHook(false);
}

void mvBasePrefs::checkForUpdate(bool manual) {
    manualCheck = manual;
    // Replacing a pending request cancels it: only this check's answer can arrive.
    request = hdi::core::InternetGET::create(checkAddress(),
                                             Callback(this, &mvBasePrefs::onUpdateResponse),
                                             Callback(this, &mvBasePrefs::onUpdateError));
    if (request != nullptr) request->start();
}

void mvBasePrefs::onUpdateResponse() {
    const std::string body = request != nullptr ? request->responseBody() : std::string();
    // The kit keeps what it still needs of a request until its callback has returned.
    request.reset();
    if (body.size() < 2) {
        if (manualCheck) hdi::core::showMessage(checkFailed());
        manualCheck = false;
        return;
    }
    // An answer that begins with no number counts as version 0: nothing newer.
    const double version = leadingDecimal(body).value_or(0);
    if (version > productVersionNumber) {
        updateLabel.setText("An update to version " + body + " for " + product +
                            " plugin is available.");
    } else if (manualCheck) {
        updateLabel.setText(upToDate);
    } else {
        // Nothing new on an automatic check: the next start-up asks again.
        return;
    }
    frequencyField.setText(frequencyText);
    autoCheckBox.setState(autoCheck ? ticked : 0);
    if (autoCheck) {
        frequencyField.focus();
    } else {
        frequencyField.unfocus();
    }
    updateDialog.showModal();
    scheduleNextCheck();
    checkIsDue = false;
    manualCheck = false;
}

void mvBasePrefs::onUpdateError() {
    std::string message = connectionFailed;
    if (request != nullptr) message += request->errorText();
    request.reset();
    // Only a user who asked hears of a failure, and only when the host has no connection at all.
    if (manualCheck && message.find(offlinePhrase) != std::string::npos) {
        hdi::core::showMessage(message);
    }
}

void mvBasePrefs::scheduleNextCheck() {
    checkFrequency = std::clamp(checkFrequency, fewestDays, mostDays);
    hdi::core::Date due = hdi::core::Date::today();
    due += hdi::core::Duration(checkFrequency);
    dueDate = due.format(dateFormat);
    checkIsDue = false;
    save();
}

void mvBasePrefs::buildUpdateDialog() {
    updateDialog = hdi::core::ModalDialog("Update " + product, hdi::core::Size(320, 150));

    updateLabel = hdi::core::Label(hdi::core::Point(20, 20), updateAvailable, 270);
    updateLabel.setHeight(36);
    updateLabel.setBold(true);
    updateDialog.addWidget(updateLabel);

    autoCheckBox = hdi::core::Checkbox(hdi::core::Point(20, 76), "Check for updates every", 165,
                                       autoCheck ? ticked : 0);
    autoCheckBox.setClickCallback(Callback(this, &mvBasePrefs::onAutoCheckChanged));
    updateDialog.addWidget(autoCheckBox);

    frequencyText = numberToText(checkFrequency, 0);
    frequencyField = hdi::core::TextField(hdi::core::Point(184, 74), frequencyText, 40);
    frequencyField.setJustification(hdi::core::TextField::CenterJustify);
    frequencyField.setEnabled(autoCheck);
    frequencyField.setValueChangedCallback(Callback(this, &mvBasePrefs::onFrequencyCommitted));
    frequencyField.setValueChangingCallback(Callback(this, &mvBasePrefs::onFrequencyChanging));
    updateDialog.addWidget(frequencyField);

    const hdi::core::Label days(hdi::core::Point(frequencyField.frame().topRight().x + 4, 76),
                                "days", 36);
    updateDialog.addWidget(days);

    hdi::core::Button notNow(hdi::core::Point(20, 108), "Not Now", 135);
    notNow.setType(hdi::core::Button::CancelType);
    notNow.setClickCallback(Callback(this, &mvBasePrefs::onNotNow));
    updateDialog.addWidget(notNow);

    hdi::core::Button getUpdate(hdi::core::Point(165, 108), "Get Update", 135);
    getUpdate.setType(hdi::core::Button::DefaultType);
    getUpdate.setClickCallback(Callback(this, &mvBasePrefs::onGetUpdate));
    updateDialog.addWidget(getUpdate);
}

void mvBasePrefs::onAutoCheckChanged() {
    autoCheck = autoCheckBox.state() == ticked;
    if (autoCheck) {
        frequencyField.setEnabled(true);
        frequencyField.focus();
        return;
    }
    frequencyField.setEnabled(false);
    frequencyField.unfocus();
    hdi::core::showMessage(disableQuestion);
}

void mvBasePrefs::onFrequencyChanging() {
    const std::string key = frequencyField.lastKey();
    const std::string text = frequencyField.text();
    bool accepted = false;
    if (!key.empty()) {
        // A digit, DEL, or the first byte of a character from U+F000 to U+FFFF, which is how some
        // systems type the keys that edit without typing.
        const unsigned char first = static_cast<unsigned char>(key.front());
        accepted = isDigit(key.front()) || first == 0x7F || first == 0xEF;
    } else {
        // An edit before any character was typed (a paste, Delete): kept only when it leaves
        // digits alone.
        accepted = std::all_of(text.begin(), text.end(), isDigit);
    }
    if (accepted) {
        frequencyText = text;
    } else {
        frequencyField.setText(frequencyText);
    }
}

void mvBasePrefs::onFrequencyCommitted() {
    frequencyField.unfocus();
}

void mvBasePrefs::readDayCount() {
    const std::optional<double> days = leadingSignedDecimal(frequencyField.text());
    if (!days) {
        checkFrequency = recommendedDays;
        return;
    }
    if (*days > recommendedDays) hdi::core::showMessage(recommendation);
    checkFrequency = wholeDays(*days);
}

void mvBasePrefs::onNotNow() {
    readDayCount();
    scheduleNextCheck();
    autoCheck = autoCheckBox.state() == ticked;
    save();
    updateDialog.endModal();
}

void mvBasePrefs::onGetUpdate() {
    readDayCount();
    scheduleNextCheck();
    autoCheck = autoCheckBox.state() == ticked;
    updateDialog.endModal();
    save();
    hdi::core::Illustrator::instance()->openUrl(downloadAddress());
}

}  // namespace mv
