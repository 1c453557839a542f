// The module's entry point: turns host messages into calls of the plug-in's hooks and callbacks.
#include "hdi/core/plugin_main.h"

#include <cstring>
#include <exception>

#include "access.h"
#include "host_access.h"
#include "hostapi/messages.h"
#include "menu_data.h"
#include "tool_dispatch.h"

using namespace hdi::core;

namespace {

bool is(const char* text, const char* wanted) {
    return std::strcmp(text, wanted) == 0;
}

int startup(const hostapi::InterfaceMessage& message) {
    if (Plugin::instance() != nullptr) return hostapi::statusOk;  // already started
    Plugin* plugin = PluginAccess::create(message.pluginName, message.header.plugin);
    if (!onPluginLoaded(plugin)) {
        PluginAccess::destroy(plugin);
        return hostapi::statusGeneralError;
    }
    // The kit has nothing of its own to start; the plug-in's start-up follows at once.
    PluginAccess::runStartup(*plugin);
    return hostapi::statusOk;
}

int shutdown() {
    Plugin* plugin = Plugin::instance();
    if (plugin == nullptr) return hostapi::statusOk;
    PluginAccess::runShutdown(*plugin);
    internal::releaseAllTools();  // the kit's own clean-up: nothing stays in the toolbox
    internal::forgetMenuItems();  // menu items stay in the host; their callbacks do not run
    onPluginUnloaded(plugin);
    PluginAccess::destroy(plugin);
    internal::forgetHost();
    return hostapi::statusOk;
}

int notify(const hostapi::NotifierMessage& message) {
    Plugin* plugin = Plugin::instance();
    if (plugin == nullptr) return hostapi::statusOk;
    if (message.notifier == hostapi::notifierAppStarted) {
        PluginAccess::runPostStartup(*plugin);
    } else if (message.notifier == hostapi::notifierAppShutdown) {
        PluginAccess::runPreShutdown(*plugin);
        // The kit's dialogs would lose their windows here; it has none of its own yet.
    }
    return hostapi::statusOk;
}

int dispatch(const char* caller, const char* selector, void* message) {
    auto* header = static_cast<hostapi::MessageHeader*>(message);
    internal::rememberHost(header->host, header->plugin);
    if (is(caller, hostapi::callerInterface) && is(selector, hostapi::selectorStartup)) {
        return startup(*static_cast<hostapi::InterfaceMessage*>(message));
    }
    if (is(caller, hostapi::callerInterface) && is(selector, hostapi::selectorShutdown)) {
        return shutdown();
    }
    if (is(caller, hostapi::callerNotifier)) {
        return notify(*static_cast<hostapi::NotifierMessage*>(message));
    }
    if (is(caller, hostapi::callerTool)) {
        return internal::dispatchToolMessage(selector,
                                             *static_cast<hostapi::ToolMessage*>(message));
    }
    if (is(caller, hostapi::callerMenu)) {
        return internal::dispatchMenuMessage(selector,
                                             *static_cast<hostapi::MenuMessage*>(message));
    }
    return hostapi::statusUnhandled;
}

}  // namespace

extern "C" int PluginMain(const char* caller, const char* selector, void* message) {
    if (caller == nullptr || selector == nullptr) return hostapi::statusOk;
    if (message == nullptr) return hostapi::statusGeneralError;
    try {
        return dispatch(caller, selector, message);
    } catch (...) {
        // Nothing may cross the module boundary; the host sees an error status instead.
        return hostapi::statusGeneralError;
    }
}
