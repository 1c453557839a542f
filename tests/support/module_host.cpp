#include "support/module_host.h"

#include "hdi/core/plugin_main.h"

namespace testing_support {

ModuleHost::ModuleHost(int majorVersion) {
    app_ = std::make_unique<host::HostApp>(
        host::HostOptions{.profileDir = profile(), .majorVersion = majorVersion});
}

hostapi::PluginRef ModuleHost::load(const std::string& copyName) {
    const std::filesystem::path module = TREVALE_MODULE_PATH;
    if (copyName.empty()) return app_->loadModule(module);
    const auto copy = folder_.path() / (copyName + ".aip");
    std::filesystem::copy_file(module, copy, std::filesystem::copy_options::overwrite_existing);
    auto list = module, copyList = copy;
    std::filesystem::copy_file(list.replace_extension(".pipl"), copyList.replace_extension(".pipl"),
                               std::filesystem::copy_options::overwrite_existing);
    return app_->loadModule(copy);
}

hostapi::PluginRef ModuleHost::loadLinked() {
    return app_->loadLinkedModule(&PluginMain, "TrevalePlugin");
}

void ModuleHost::restart(int majorVersion) {
    app_.reset();
    app_ = std::make_unique<host::HostApp>(
        host::HostOptions{.profileDir = profile(), .majorVersion = majorVersion});
}

}  // namespace testing_support
