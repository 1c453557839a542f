// The host application as the plug-in sees it.
#pragma once

#include <memory>

namespace hdi::core {

class AppPreferences;
class CurrentDocument;
class MenuGroup;

class Illustrator {
  public:
    static Illustrator* instance();

    int majorVersion() const;
    int bitness() const;
    // The host's application preferences; owned by the kit.
    AppPreferences* appPreferences();
    // The current document as a new wrapper owned by the caller; null when none is open.
    std::unique_ptr<CurrentDocument> currentDocument() const;
    int documentCount() const;
    // Every menu group of the host, its own and the plug-ins' submenus, in an order that stays
    // the same while the menus do not change.
    int menuGroupCount() const;
    // The group at an index from 0 to menuGroupCount() - 1 as a new wrapper owned by the caller;
    // null outside that range.
    std::unique_ptr<MenuGroup> menuGroupAt(int index) const;

  private:
    Illustrator() = default;
};

}  // namespace hdi::core
