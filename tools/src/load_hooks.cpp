// The two hooks through which the kit creates and destroys the plug-in object.
#include "hdi/core/callback.h"
#include "hdi/core/plugin_main.h"
#include "trevale/plugin.h"

bool onPluginLoaded(hdi::core::Plugin* plugin) {
    using Callback = hdi::core::__Callback<trv::Plugin>;
    thePlugin = new trv::Plugin(plugin);
    // Registered whether or not the plug-in is active: the callbacks themselves check.
    plugin->setStartupCallback(Callback(thePlugin, &trv::Plugin::startup));
    plugin->setPostStartupCallback(Callback(thePlugin, &trv::Plugin::postStartup));
    plugin->setPreShutdownCallback(Callback(thePlugin, &trv::Plugin::preShutdown));
    plugin->setShutdownCallback(Callback(thePlugin, &trv::Plugin::shutdown));
    return true;
}

void onPluginUnloaded(hdi::core::Plugin*) {
    if (thePlugin == nullptr) return;
    thePlugin->hostPlugin = nullptr;
    delete thePlugin;  // members go in reverse order: tools, then cursors
    thePlugin = nullptr;
}
