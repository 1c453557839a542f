#include "host_access.h"

#include <stdexcept>
#include <string>

namespace hdi::core::internal {
namespace {

const hostapi::Suites* currentSuites = nullptr;
hostapi::PluginRef currentPlugin = 0;

template <typename Suite>
Suite& lookUp(Suite* hostapi::Suites::*member, const char* who, const char* suiteName) {
    if (currentSuites == nullptr) {
        throw std::logic_error(std::string(who) + " was called while no host message is handled");
    }
    Suite* suite = currentSuites->*member;
    if (suite == nullptr) {
        throw std::logic_error(std::string(who) + " needs the " + suiteName +
                               " suite, which the host does not offer");
    }
    return *suite;
}

}  // namespace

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

hostapi::ApplicationSuite& application(const char* who) {
    return lookUp(&hostapi::Suites::application, who, "application");
}
hostapi::PreferencesSuite& preferences(const char* who) {
    return lookUp(&hostapi::Suites::preferences, who, "preferences");
}
hostapi::UserInterfaceSuite& userInterface(const char* who) {
    return lookUp(&hostapi::Suites::userInterface, who, "user interface");
}
hostapi::ToolSuite& tools(const char* who) {
    return lookUp(&hostapi::Suites::tools, who, "tool");
}
hostapi::DocumentSuite& documents(const char* who) {
    return lookUp(&hostapi::Suites::documents, who, "document");
}
hostapi::ArtSuite& art(const char* who) {
    return lookUp(&hostapi::Suites::art, who, "art");
}
hostapi::PathSuite& paths(const char* who) {
    return lookUp(&hostapi::Suites::paths, who, "path");
}
hostapi::MainThreadQueueSuite& mainThreadQueue(const char* who) {
    return lookUp(&hostapi::Suites::mainThreadQueue, who, "main-thread queue");
}
hostapi::WebSuite& web(const char* who) {
    return lookUp(&hostapi::Suites::web, who, "web");
}
hostapi::PluginMessageSuite& pluginMessages(const char* who) {
    return lookUp(&hostapi::Suites::pluginMessages, who, "plug-in message");
}
hostapi::DialogSuite& dialogs(const char* who) {
    return lookUp(&hostapi::Suites::dialogs, who, "dialog");
}
hostapi::MenuSuite& menus(const char* who) {
    return lookUp(&hostapi::Suites::menus, who, "menu");
}

}  // namespace hdi::core::internal

#include <type_traits>

#include "hdi/core/host_handles.h"
static_assert(std::is_same_v<hdi::core::ArtHandle, hostapi::ArtHandle>);
static_assert(std::is_same_v<hdi::core::HostPluginRef, hostapi::PluginRef>);
