// The host application as the plug-in sees it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "hdi/core/third_party_plugin.h"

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
    // Opens the address in the user's web browser through the host; false when it could not.
    bool openUrl(const std::string& address) const;

    // Every plug-in loaded in the host now, by name; the map is the caller's.
    ThirdPartyPluginMap loadedPlugins() const;
    // A host memory block of size bytes for a message to another plug-in, or null when the host
    // has none to give; its bytes are not cleared. Every block goes back through freeBlock.
    void* allocateBlock(std::size_t size) const;
    void freeBlock(void* block) const;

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
