// The kit's single way to the host: the table of suites and the module reference carried by the
// message being handled, each suite looked up there. Only kit sources include this file.
#pragma once

#include "hostapi/suites.h"
#include "hostapi/types.h"

namespace hdi::core::internal {

// Remembered from every message PluginMain receives; the suites outlive the module.
void rememberSuites(const hostapi::Suites* suites, hostapi::PluginRef plugin);
// Forgets the host when the module has been shut down.
void forgetSuites();
bool hasHost();
// The remembered table; null when there is no host.
const hostapi::Suites* rememberedSuites();
hostapi::PluginRef pluginRef();

// The remembered table, read by the lookups below; null when there is no host.
extern constinit const hostapi::Suites* currentSuites;
// Throws std::logic_error naming who: the kit was used outside a host message (a misuse of the
// kit, not a host failure), or the host offers no such suite.
[[noreturn]] void reportNoSuite(const char* who, const char* suiteName);

// One suite of the host of the message being handled; who names the kit operation asking.
// Inline: the mover asks for suites a few times for every path at each drag event.
template <typename Suite>
Suite& lookUp(Suite* hostapi::Suites::*member, const char* who, const char* suiteName) {
    Suite* suite = currentSuites != nullptr ? currentSuites->*member : nullptr;
    if (suite == nullptr) [[unlikely]]
        reportNoSuite(who, suiteName);
    return *suite;
}

inline hostapi::ApplicationSuite& application(const char* who) {
    return lookUp(&hostapi::Suites::application, who, "application");
}
inline hostapi::PreferencesSuite& preferences(const char* who) {
    return lookUp(&hostapi::Suites::preferences, who, "preferences");
}
inline hostapi::UserInterfaceSuite& userInterface(const char* who) {
    return lookUp(&hostapi::Suites::userInterface, who, "user interface");
}
inline hostapi::ToolSuite& tools(const char* who) {
    return lookUp(&hostapi::Suites::tools, who, "tool");
}
inline hostapi::DocumentSuite& documents(const char* who) {
    return lookUp(&hostapi::Suites::documents, who, "document");
}
inline hostapi::ArtSuite& art(const char* who) {
    return lookUp(&hostapi::Suites::art, who, "art");
}
inline hostapi::PathSuite& paths(const char* who) {
    return lookUp(&hostapi::Suites::paths, who, "path");
}
inline hostapi::MainThreadQueueSuite& mainThreadQueue(const char* who) {
    return lookUp(&hostapi::Suites::mainThreadQueue, who, "main-thread queue");
}
inline hostapi::WebSuite& web(const char* who) {
    return lookUp(&hostapi::Suites::web, who, "web");
}
inline hostapi::PluginMessageSuite& pluginMessages(const char* who) {
    return lookUp(&hostapi::Suites::pluginMessages, who, "plug-in message");
}
inline hostapi::DialogSuite& dialogs(const char* who) {
    return lookUp(&hostapi::Suites::dialogs, who, "dialog");
}
inline hostapi::MenuSuite& menus(const char* who) {
    return lookUp(&hostapi::Suites::menus, who, "menu");
}

}  // namespace hdi::core::internal
