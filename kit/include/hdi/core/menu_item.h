// An item of the host's menus that the plug-in added. Copies name the same item; destroying a
// wrapper leaves the item in the host's menus, and its callback runs when the user chooses it
// until the plug-in is shut down.
#pragma once

#include <memory>
#include <string>

#include "hdi/core/callback.h"
#include "hdi/core/menu_group.h"

namespace hdi::core {

namespace internal {
struct MenuItemData;
}

class MenuItem {
  public:
    // An empty item that names no host item.
    MenuItem();
    // A new item with the text at the end of the group; the kit keeps its own copy of the
    // callback and runs it when the user chooses the item. Nothing is made in an empty group.
    MenuItem(const MenuGroup& group, const std::string& text, const Callback& callback);
    MenuItem(const MenuItem& other);
    // The wrapper takes over the other's item.
    MenuItem& operator=(const MenuItem& other);
    ~MenuItem();

    bool isEmpty() const;
    MenuItemHandle hostHandle() const;
    // Replaces the callback of the item; nothing for an empty item.
    void setCallback(const Callback& callback);
    // Takes the item out of the host's menus; every copy becomes empty.
    void removeFromHost();

  private:
    std::shared_ptr<internal::MenuItemData> data_;
};

}  // namespace hdi::core
