/*
 * Answers questions about the running host by forwarding each one to a host suite looked up at
 * call time. Each such call therefore needs a host message being handled, and throws
 * std::logic_error otherwise. The application object and its preferences are function-local
 * statics, so each is built once, on first use.
 */
#include "hdi/core/illustrator.h"

#include "hdi/core/app_preferences.h"
#include "hdi/core/current_document.h"
#include "hdi/core/menu_group.h"
#include "host_access.h"

namespace hdi::core {

Illustrator* Illustrator::instance() {
    static Illustrator application;
    return &application;
}

int Illustrator::majorVersion() const {
    return internal::application("Illustrator::majorVersion").majorVersion();
}

int Illustrator::bitness() const {
    return internal::application("Illustrator::bitness").bitness();
}

AppPreferences* Illustrator::appPreferences() {
    static AppPreferences preferences;
    return &preferences;
}

bool Illustrator::openUrl(const std::string& address) const {
    return internal::web("Illustrator::openUrl").openUrl(internal::pluginRef(), address);
}

int Illustrator::documentCount() const {
    return internal::documents("Illustrator::documentCount").documentCount();
}

std::unique_ptr<CurrentDocument> Illustrator::currentDocument() const {
    const auto document = internal::documents("Illustrator::currentDocument").currentDocument();
    // A 0 handle yields null instead of a CurrentDocument wrapping nothing.
    if (document == 0) return nullptr;
    return std::make_unique<CurrentDocument>(document);
}

int Illustrator::menuGroupCount() const {
    return internal::menus("Illustrator::menuGroupCount").groupCount();
}

std::unique_ptr<MenuGroup> Illustrator::menuGroupAt(int index) const {
    auto& menus = internal::menus("Illustrator::menuGroupAt");
    const MenuGroupHandle group = menus.groupAt(index);
    // A 0 group yields null before the host is asked for the group's parent item.
    if (group == 0) return nullptr;
    return std::make_unique<MenuGroup>(group, menus.groupParentItem(group));
}

}  // namespace hdi::core
