/*
 * Stores the suite table and module reference of the host message being handled. The header's
 * inline lookups read this table, and forgetSuites clears both values.
 */
#include "host_access.h"

#include <stdexcept>
#include <string>

namespace hdi::core::internal {

constinit const hostapi::Suites* currentSuites = nullptr;

namespace {
hostapi::PluginRef currentPlugin = 0;
}  // namespace

void reportNoSuite(const char* who, const char* suiteName) {
    // A null table means the kit was used outside any host message, which is reported differently
    // from a suite the host lacks.
    if (currentSuites == nullptr) {
        throw std::logic_error(std::string(who) + " was called while no host message is handled");
    }
    throw std::logic_error(std::string(who) + " needs the " + suiteName +
                           " suite, which the host does not offer");
}

void rememberSuites(const hostapi::Suites* suites, hostapi::PluginRef plugin) {
    currentSuites = suites;
    currentPlugin = plugin;
}

void forgetSuites() {
    currentSuites = nullptr;
    currentPlugin = 0;
}

bool hasHost() {
    return currentSuites != nullptr;
}

const hostapi::Suites* rememberedSuites() {
    return currentSuites;
}

hostapi::PluginRef pluginRef() {
    return currentPlugin;
}

}  // namespace hdi::core::internal
