// The kit's single way to the host: the interface pointer and module reference carried by the
// message being handled. Only kit sources include this file.
#pragma once

#include "hostapi/host.h"
#include "hostapi/types.h"

namespace hdi::core::internal {

// Remembered from every message PluginMain receives; the host interface outlives the module.
void rememberHost(hostapi::Host* host, hostapi::PluginRef plugin);
// Forgets the host when the module has been shut down.
void forgetHost();

// The host of the message being handled. Throws std::logic_error naming the caller when the kit
// is used outside a host message (a misuse of the kit, not a host failure).
hostapi::Host& host(const char* who);
hostapi::PluginRef pluginRef();
bool hasHost();

}  // namespace hdi::core::internal
