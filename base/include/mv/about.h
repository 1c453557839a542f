// The About box of a maker's plug-in, reached from the maker's shared About submenu.
//
// Not yet built: the submenu and its item, the dialog and what it opens. Until then addMenu and
// buildDialog change nothing.
#pragma once

namespace mv {

class mvBasePrefs;

class About {
  public:
    About() = default;
    About(const About&) = delete;
    About& operator=(const About&) = delete;

    void addMenu() {}
    void buildDialog() {}

    mvBasePrefs* prefs = nullptr;  // the plug-in's preferences object, not owned
};

}  // namespace mv
