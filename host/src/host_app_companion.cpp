// The host application's plug-in messages: what it lends to that part of it, and what the session
// sets there.
#include "host/host_app.h"

namespace host {

// Each function in the wiring captures this, so the wiring works only while this HostApp lives.
// suites points at suites_ for the same reason.
PluginMessages::Wiring HostApp::pluginMessageWiring() {
    PluginMessages::Wiring wiring;
    wiring.suites = &suites_;
    // Builds a fresh list from modules_ on every call. Each call callback keeps the module's raw
    // pointer, which stays valid only while modules_ still holds that module.
    wiring.modules = [this] {
        std::vector<PluginMessages::LoadedModule> modules;
        for (const auto& module : modules_) {
            const Module* loaded = module.module.get();
            modules.push_back({module.ref, module.name,
                               [loaded](const char* caller, const char* selector, void* message) {
                                   return loaded->call(caller, selector, message);
                               }});
        }
        return modules;
    };
    // This is a post-increment: the current nextRef_ is handed out and the next call gets one
    // more, so no reference is handed out twice.
    wiring.newPluginRef = [this] { return nextRef_++; };
    wiring.displayName = [this](hostapi::PluginRef plugin) { return displayName(plugin); };
    return wiring;
}

void HostApp::loadCompanion(const std::string& name) {
    pluginMessages_.loadCompanion(name);
}

void HostApp::unloadCompanion() {
    pluginMessages_.unloadCompanion();
}

void HostApp::setBlockAllocationFails(bool fails, std::optional<CompanionRequest> only) {
    pluginMessages_.setAllocationFails(fails, only);
}

void HostApp::setPrepareMessageFails(bool fails, std::optional<CompanionRequest> only) {
    pluginMessages_.setPrepareFails(fails, only);
}

void HostApp::setReleaseMessageFails(bool fails, std::optional<CompanionRequest> only) {
    pluginMessages_.setReleaseFails(fails, only);
}

void HostApp::setSendMessageError(int error, std::optional<CompanionRequest> only) {
    pluginMessages_.setSendError(error, only);
}

}  // namespace host
