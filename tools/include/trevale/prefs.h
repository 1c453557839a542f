// The plug-in's preferences object, on top of the maker's base.
//
// Not yet built: the four tool settings and the preferences dialog; the item in the maker's
// Preferences submenu does nothing yet.
#pragma once

#include "mv/base_prefs.h"

namespace mv {

class mvPrefs : public mvBasePrefs {
  public:
    mvPrefs() = default;
    ~mvPrefs() override = default;

    // The base's start-up, then, whatever its outcome, the plug-in's item in the maker's
    // Preferences submenu and a fresh read and write of the file.
    void initialize() override;
};

}  // namespace mv
