#include "hdi/core/illustrator.h"

#include "hdi/core/app_preferences.h"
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

bool Illustrator::openUrl(const std::string& address) const {
    return internal::host("Illustrator::openUrl").web().openUrl(internal::pluginRef(), address);
}

int Illustrator::documentCount() const {
    return internal::host("Illustrator::documentCount").documentCount();
}

}  // namespace hdi::core
