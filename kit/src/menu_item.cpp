/*
 * Wraps one host menu item through a MenuItemData shared by every copy of the wrapper and by the
 * registry. Creating an item adds it to the host and registers the data under its handle; removing
 * it clears that shared data, so every copy turns empty together.
 */
#include "hdi/core/menu_item.h"

#include "host_access.h"
#include "menu_data.h"

namespace hdi::core {

MenuItem::MenuItem() = default;

MenuItem::MenuItem(const MenuGroup& group, const std::string& text, const Callback& callback) {
    // An empty group leaves the item empty, with no data and nothing added to the host.
    if (group.isEmpty()) return;
    auto data = std::make_shared<internal::MenuItemData>();
    data->handle = internal::menus("MenuItem::MenuItem")
                       .addItem(internal::pluginRef(), group.hostHandle(), text);
    data->callback = callback.clone();
    // Registered under its host handle so that a menu message naming that handle finds this
    // callback.
    internal::registerMenuItem(data);
    data_ = std::move(data);
}

// Copies share the same data, so a later setCallback through any copy changes what every copy
// runs.
MenuItem::MenuItem(const MenuItem& other) = default;
MenuItem& MenuItem::operator=(const MenuItem& other) = default;
MenuItem::~MenuItem() = default;

bool MenuItem::isEmpty() const {
    return data_ == nullptr || data_->handle == 0;
}

MenuItemHandle MenuItem::hostHandle() const {
    return isEmpty() ? 0 : data_->handle;
}

void MenuItem::setCallback(const Callback& callback) {
    if (!isEmpty()) data_->callback = callback.clone();
}

void MenuItem::removeFromHost() {
    if (isEmpty()) return;
    if (internal::hasHost()) {
        internal::menus("MenuItem::removeFromHost")
            .removeItem(internal::pluginRef(), data_->handle);
    }
    internal::unregisterMenuItem(data_->handle);
    // Zeroing the shared handle is what makes the other copies report empty, since they still hold
    // the data.
    data_->handle = 0;
    data_->callback.reset();
    data_.reset();
}

}  // namespace hdi::core
