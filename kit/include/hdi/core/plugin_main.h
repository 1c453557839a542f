// The module's entry point and the two hooks the plug-in supplies to the kit.
#pragma once

namespace hdi::core {
class Plugin;
}

// Called by the kit right after it has created its plug-in object at the host's first start-up
// message. The result tells the kit whether loading succeeded.
bool onPluginLoaded(hdi::core::Plugin* plugin);
// Called by the kit after its own clean-up at the host's shut-down message, before it deletes its
// plug-in object.
void onPluginUnloaded(hdi::core::Plugin* plugin);

// The one symbol the module exports. Never lets an exception escape.
extern "C" __attribute__((visibility("default"))) int PluginMain(const char* caller,
                                                                 const char* selector,
                                                                 void* message);
