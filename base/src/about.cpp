/*
 * Shows the plug-in's About box using the kit's widgets. addMenu puts the plug-in's item into a
 * submenu shared by all the maker's plug-ins, and choosing that item calls show. buildDialog must
 * run first, or show has no dialog to display. The buttons either end the dialog, open a page,
 * show a message, or pass a manual update check to the preferences object held in prefs.
 * removeMenu takes the item back out.
 */
#include "mv/about.h"

#include "hdi/core/alerts.h"
#include "hdi/core/callback.h"
#include "hdi/core/illustrator.h"
#include "hdi/core/image_with_rollover_ids.h"
#include "mv/base_prefs.h"
#include "mv/maker_menu.h"
#include "mv/maker_site.h"
#include "mv/product.h"
#include "mv/text.h"

namespace mv {
namespace {

using Callback = hdi::core::__Callback<About>;

constexpr const char* submenuTitle = "About Morvane Plugins";
constexpr const char* copyright = "\u00a9 2026 Morvane. All rights reserved.";
constexpr std::int16_t logoImage = 16500;

}  // namespace

void About::addMenu() {
    menuGroup = findOrMakeSubmenu(hdi::core::AboutMenuGroup, submenuTitle);
    // The callback holds this object's address, so removeMenu has to run before the object goes
    // away.
    menuItem = hdi::core::MenuItem(menuGroup, std::string(productName) + "...",
                                   Callback(this, &About::show));
}

void About::buildDialog() {
    dialog = hdi::core::ModalDialog(std::string("About ") + productName, hdi::core::Size(300, 264));

    // Right of the dialog's width and without one: never seen, it only ends the dialog.
    hdi::core::Button cancel(hdi::core::Point(310, 0), "", 0);
    cancel.setType(hdi::core::Button::CancelType);
    cancel.setClickCallback(Callback(this, &About::close));
    dialog.addWidget(cancel);

    // The logo spans the dialog's full 300-unit width. It uses one image id for all four rollover
    // states, so its look never changes under the pointer.
    const hdi::core::Label logo(
        hdi::core::Rect(0, 0, 300, 104),
        hdi::core::ImageWithRolloverIDs(logoImage, logoImage, logoImage, logoImage));
    dialog.addWidget(logo);

    versionText = std::string("Version ") + productVersion;
    copyrightText = copyright;
    versionLabel = hdi::core::Label(hdi::core::Point(20, 116), versionText, 260);
    versionLabel.setEnabled(true);
    versionLabel.setBold(false);
    dialog.addWidget(versionLabel);
    copyrightLabel = hdi::core::Label(hdi::core::Point(20, 130), copyrightText, 260);
    copyrightLabel.setEnabled(true);
    copyrightLabel.setBold(false);
    dialog.addWidget(copyrightLabel);

    // Each row splits the width: 20 + 155 reaches 175, a gap of 10 puts the second button at 185,
    // and 185 + 95 ends at 280, leaving a margin of 20 on each side of 300.
    hdi::core::Button checkButton(hdi::core::Point(20, 196), "Check for updates", 155);
    checkButton.setType(hdi::core::Button::NormalType);
    checkButton.setClickCallback(Callback(this, &About::checkForUpdates));
    dialog.addWidget(checkButton);

    webSiteButton = hdi::core::Button(hdi::core::Point(185, 196), "Web site", 95);
    webSiteButton.setEnabled(true);
    webSiteButton.setType(hdi::core::Button::NormalType);
    webSiteButton.setClickCallback(Callback(this, &About::openWebSite));
    dialog.addWidget(webSiteButton);

    // The second row sits 8 units below the first, whatever height the kit gives a button.
    acknowledgementsButton = hdi::core::Button(
        hdi::core::Point(20, checkButton.frame().bottomLeft().y + 8), "Acknowledgements", 155);
    acknowledgementsButton.setType(hdi::core::Button::NormalType);
    acknowledgementsButton.setClickCallback(Callback(this, &About::showAcknowledgements));
    dialog.addWidget(acknowledgementsButton);

    // OK takes the Acknowledgements button's top, so the two share the second row.
    hdi::core::Button ok(hdi::core::Point(185, acknowledgementsButton.frame().topLeft().y), "OK",
                         95);
    ok.setType(hdi::core::Button::DefaultType);
    ok.setClickCallback(Callback(this, &About::close));
    dialog.addWidget(ok);
}

void About::removeMenu() {
    menuItem.removeFromHost();
    // Another plug-in of the maker still has its item there: the submenu stays for it.
    if (!menuGroup.isEmpty() && menuGroup.itemCount() == 0) menuGroup.removeFromHost();
    // An empty group fails the isEmpty test, so a second call to removeMenu does not remove the
    // shared submenu again.
    menuGroup = hdi::core::MenuGroup();
}

void About::show() {
    dialog.showModal();
}

void About::openWebSite() {
    hdi::core::Illustrator::instance()->openUrl(makerHomePage);
}

void About::showAcknowledgements() {
    const std::string text =
        std::string("This product was built using Hot Door CORE \n(") + kitMakerAddress + ")";
    // The line break becomes "; ", so the message shows the address on the same line.
    hdi::core::showMessage(replaceAll(text, "\n", "; "));
    acknowledgementsButton.unfocus();
}

void About::close() {
    dialog.endModal();
}

void About::checkForUpdates() {
    // The About box is closed before the check starts, so a dialog the check shows does not stack
    // on top of it.
    dialog.endModal();
    // Without a preferences object, the button only closes the dialog.
    if (prefs != nullptr) prefs->checkForUpdate(true);
}

}  // namespace mv
