#include "host_access.h"

#include <stdexcept>
#include <string>

namespace hdi::core::internal {
namespace {
hostapi::Host* currentHost = nullptr;
hostapi::PluginRef currentPlugin = 0;
}  // namespace

void rememberHost(hostapi::Host* host, hostapi::PluginRef plugin) {
    currentHost = host;
    currentPlugin = plugin;
}

void forgetHost() {
    currentHost = nullptr;
    currentPlugin = 0;
}

hostapi::Host& host(const char* who) {
    if (currentHost == nullptr) {
        throw std::logic_error(std::string(who) + " was called while no host message is handled");
    }
    return *currentHost;
}

hostapi::PluginRef pluginRef() {
    return currentPlugin;
}

bool hasHost() {
    return currentHost != nullptr;
}

}  // namespace hdi::core::internal

#include <type_traits>

#include "hdi/core/host_handles.h"
static_assert(std::is_same_v<hdi::core::ArtHandle, hostapi::ArtHandle>);
static_assert(std::is_same_v<hdi::core::HostPluginRef, hostapi::PluginRef>);
