#include "hdi/core/illustrator.h"

#include "hdi/core/app_preferences.h"
#include "hdi/core/menu_group.h"
#include "host_access.h"

namespace hdi::core {

Illustrator* Illustrator::instance() {
    static Illustrator application;
    return &application;
}

int Illustrator::majorVersion() const {
    return internal::host("Illustrator::majorVersion").majorVersion();
}

int Illustrator::bitness() const {
    return internal::host("Illustrator::bitness").bitness();
}

AppPreferences* Illustrator::appPreferences() {
    static AppPreferences preferences;
    return &preferences;
}

int Illustrator::documentCount() const {
    return internal::host("Illustrator::documentCount").documentCount();
}

int Illustrator::menuGroupCount() const {
    return internal::host("Illustrator::menuGroupCount").menus().groupCount();
}

std::unique_ptr<MenuGroup> Illustrator::menuGroupAt(int index) const {
    auto& menus = internal::host("Illustrator::menuGroupAt").menus();
    const MenuGroupHandle group = menus.groupAt(index);
    if (group == 0) return nullptr;
    return std::make_unique<MenuGroup>(group, menus.groupParentItem(group));
}

}  // namespace hdi::core
