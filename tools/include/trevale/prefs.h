// The plug-in's preferences object: its four tool settings on top of the maker's base.
//
// Not yet built: reading and writing the settings and the preferences dialog.
#pragma once

#include "mv/base_prefs.h"

namespace mv {

class mvPrefs : public mvBasePrefs {
  public:
    mvPrefs() = default;
    ~mvPrefs() override = default;
};

}  // namespace mv
