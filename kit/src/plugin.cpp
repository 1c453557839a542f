/*
 * Holds the one running Plugin object, set by PluginAccess::create and cleared by destroy, and
 * reached through Plugin::instance. The plug-in stores its four lifecycle callbacks as clones; the
 * entry point's PluginAccess run functions execute them, and a callback never set is simply
 * skipped.
 */
#include "hdi/core/plugin.h"

#include "access.h"
#include "host_access.h"

namespace hdi::core {
namespace {
Plugin* thePluginObject = nullptr;

void run(const std::unique_ptr<Callback>& callback) {
    if (callback) callback->execute();
}
}  // namespace

Plugin::Plugin(std::string name, HostPluginRef hostRef)
    : name_(std::move(name)), hostRef_(hostRef) {}
Plugin::~Plugin() = default;

Plugin* Plugin::instance() {
    return thePluginObject;
}

void Plugin::setName(const std::string& name) {
    name_ = name;
    // The new name is also sent to the host under the plug-in's host reference.
    internal::application("Plugin::setName").setPluginName(hostRef_, name);
}

void Plugin::setStartupCallback(const Callback& callback) {
    // Each setter keeps its own clone and replaces any earlier callback.
    startup_ = callback.clone();
}
void Plugin::setPostStartupCallback(const Callback& callback) {
    postStartup_ = callback.clone();
}
void Plugin::setPreShutdownCallback(const Callback& callback) {
    preShutdown_ = callback.clone();
}
void Plugin::setShutdownCallback(const Callback& callback) {
    shutdown_ = callback.clone();
}

std::unique_ptr<Tool> Plugin::currentTool() const {
    const auto& tool = internal::lastTool();
    // No tool yet, or one whose handle is 0, gives null.
    if (!tool || tool->handle == 0) return nullptr;
    return std::make_unique<Tool>(ToolAccess::wrap(tool));
}

Plugin* PluginAccess::create(std::string name, HostPluginRef ref) {
    thePluginObject = new Plugin(std::move(name), ref);
    return thePluginObject;
}

void PluginAccess::destroy(Plugin* plugin) {
    // The instance pointer is cleared only when it points at this plug-in; the object is deleted
    // either way.
    if (plugin == thePluginObject) thePluginObject = nullptr;
    delete plugin;
}

void PluginAccess::runStartup(Plugin& plugin) {
    run(plugin.startup_);
}
void PluginAccess::runPostStartup(Plugin& plugin) {
    run(plugin.postStartup_);
}
void PluginAccess::runPreShutdown(Plugin& plugin) {
    run(plugin.preShutdown_);
}
void PluginAccess::runShutdown(Plugin& plugin) {
    run(plugin.shutdown_);
}

}  // namespace hdi::core
