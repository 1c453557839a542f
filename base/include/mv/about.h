// The About box of a maker's plug-in: an item in the submenu "About Morvane Plugins", which every
// plug-in of the maker loaded in one host shares inside the host's About menu, and a modal dialog
// with the maker's logo, the version and copyright lines, and buttons for an update check, the
// maker's web site and the kit's acknowledgement.
#pragma once

#include <string>

#include "hdi/core/button.h"
#include "hdi/core/label.h"
#include "hdi/core/menu_group.h"
#include "hdi/core/menu_item.h"
#include "hdi/core/modal_dialog.h"

namespace mv {

class mvBasePrefs;

class About {
  public:
    About() = default;
    About(const About&) = delete;
    About& operator=(const About&) = delete;
    // Leaves the host's menus alone: removeMenu takes the item out first.
    ~About() = default;

    // Finds the shared submenu among the host's submenus (the first by exact title), or makes it
    // in the host's About group, and adds this plug-in's item, which shows the dialog.
    void addMenu();
    // Builds the dialog once; until then choosing the item shows nothing.
    void buildDialog();
    // Takes this plug-in's item out of the shared submenu, and the submenu with it when no other
    // plug-in's item is left there: the last plug-in of the maker to go removes it.
    void removeMenu();

    // Menu and button callbacks.
    void show();
    void openWebSite();
    void showAcknowledgements();
    void close();
    // Ends the dialog, then starts a manual update check.
    void checkForUpdates();

    mvBasePrefs* prefs = nullptr;  // the plug-in's preferences object, not owned
    std::string versionText;
    std::string copyrightText;
    hdi::core::MenuGroup menuGroup;
    hdi::core::MenuItem menuItem;
    hdi::core::Button webSiteButton;
    hdi::core::Label versionLabel;
    hdi::core::Label copyrightLabel;
    hdi::core::Button acknowledgementsButton;
    hdi::core::ModalDialog dialog;
};

}  // namespace mv
