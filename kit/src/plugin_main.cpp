// The module's entry point: turns host messages into calls of the plug-in's hooks and callbacks.
#include "hdi/core/plugin_main.h"

#include <cstring>
#include <string>

#include "access.h"
#include "host_access.h"
#include "host_log.h"
#include "hostapi/messages.h"
#include "http_requests.h"
#include "http_transfer.h"
#include "menu_data.h"
#include "tool_dispatch.h"

using namespace hdi::core;

namespace {

bool is(const char* text, const char* wanted) {
    return std::strcmp(text, wanted) == 0;
}

// To the log of the host that sent the message, which may not be the one remembered yet.
void report(const void* message, const std::string& text) {
    if (message == nullptr) return;
    const auto* header = static_cast<const hostapi::MessageHeader*>(message);
    internal::logToHost(header->suites, header->plugin, "PluginMain: " + text);
}

std::string describe(const char* caller, const char* selector) {
    return std::string(caller) + " / " + selector;
}

int startup(const hostapi::InterfaceMessage& message) {
    if (Plugin::instance() != nullptr) {
        // The running plug-in stays as it is; the host hears that it broke the rule.
        report(&message, "the host sent start-up to a plug-in that is already started");
        return hostapi::statusGeneralError;
    }
    // Done here rather than at the first request, so that a module loaded and unloaded again and
    // again (a host restarting) loads libcurl only once. Should it fail, requests refuse to run.
    internal::keepHttpLibraryLoaded();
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
    internal::cancelAllRequests();  // quitting never waits on the network
    Plugin* plugin = Plugin::instance();
    if (plugin == nullptr) {
        internal::endRequests();
        return hostapi::statusOk;
    }
    PluginAccess::runShutdown(*plugin);
    internal::releaseAllTools();  // the kit's own clean-up: nothing stays in the toolbox
    internal::forgetMenuItems();  // menu items stay in the host; their callbacks do not run
    onPluginUnloaded(plugin);
    PluginAccess::destroy(plugin);
    internal::endRequests();
    internal::forgetSuites();
    return hostapi::statusOk;
}

int notify(const hostapi::NotifierMessage& message) {
    Plugin* plugin = Plugin::instance();
    if (plugin == nullptr) return hostapi::statusOk;
    if (message.notifier == hostapi::notifierAppStarted) {
        PluginAccess::runPostStartup(*plugin);
    } else if (message.notifier == hostapi::notifierAppShutdown) {
        // The host is quitting: no answer may reach the plug-in from here on.
        internal::cancelAllRequests();
        PluginAccess::runPreShutdown(*plugin);
        // The kit's dialogs would lose their windows here; it has none of its own yet.
    }
    return hostapi::statusOk;
}

int dispatch(const char* caller, const char* selector, void* message) {
    auto* header = static_cast<hostapi::MessageHeader*>(message);
    internal::rememberSuites(header->suites, header->plugin);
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
    if (caller == nullptr || selector == nullptr) {
        report(message, "the host sent a message without its caller or selector text");
        return hostapi::statusGeneralError;
    }
    if (message == nullptr) return hostapi::statusGeneralError;
    // Nothing may cross the module boundary; the host sees an error status instead, and its log
    // says what happened.
    try {
        return dispatch(caller, selector, message);
    } catch (...) {
        try {
            report(message,
                   describe(caller, selector) + " " + internal::howCurrentExceptionFailed());
        } catch (...) {
            // No memory left to say it: the error status is all the host gets.
        }
    }
    return hostapi::statusGeneralError;
}
