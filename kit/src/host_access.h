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

// Each suite of the host of the message being handled. who names the kit operation asking. Throws
// std::logic_error naming it when the kit is used outside a host message (a misuse of the kit,
// not a host failure), or when the host offers no such suite.
hostapi::ApplicationSuite& application(const char* who);
hostapi::PreferencesSuite& preferences(const char* who);
hostapi::UserInterfaceSuite& userInterface(const char* who);
hostapi::ToolSuite& tools(const char* who);
hostapi::DocumentSuite& documents(const char* who);
hostapi::ArtSuite& art(const char* who);
hostapi::PathSuite& paths(const char* who);
hostapi::MainThreadQueueSuite& mainThreadQueue(const char* who);
hostapi::WebSuite& web(const char* who);
hostapi::PluginMessageSuite& pluginMessages(const char* who);
hostapi::DialogSuite& dialogs(const char* who);
hostapi::MenuSuite& menus(const char* who);

}  // namespace hdi::core::internal
