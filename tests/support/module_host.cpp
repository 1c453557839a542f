#include "support/module_host.h"

#include "hdi/core/plugin_main.h"

namespace testing_support {

host::WebSettings closedUpdateServer() {
    host::WebSettings web;
    web.addressMappings = {{"https://update.morvane.example", "https://127.0.0.1:1"}};
    return web;
}

ModuleHost::ModuleHost(int majorVersion, host::WebSettings web) : web_(std::move(web)) {
    restart(majorVersion);
}

hostapi::PluginRef ModuleHost::load(const std::string& copyName) {
    const std::filesystem::path module = TREVALE_MODULE_PATH;
    if (copyName.empty()) return app_->loadModule(module);
    const auto copy = folder_.path() / (copyName + ".aip");
    std::filesystem::copy_file(module, copy, std::filesystem::copy_options::overwrite_existing);
    // The module's .pipl file is copied under the copy's name as well; replace_extension changes a
    // path in place, which is why it works on the copies list and copyList.
    auto list = module, copyList = copy;
    std::filesystem::copy_file(list.replace_extension(".pipl"), copyList.replace_extension(".pipl"),
                               std::filesystem::copy_options::overwrite_existing);
    return app_->loadModule(copy);
}

hostapi::PluginRef ModuleHost::loadLinked() {
    return app_->loadLinkedModule(&PluginMain, "TrevalePlugin");
}

void ModuleHost::restart(int majorVersion) {
    // The old host is destroyed before the new one is made, so the two never use the profile at
    // the same time.
    app_.reset();
    app_ = std::make_unique<host::HostApp>(
        host::HostOptions{.profileDir = profile(), .majorVersion = majorVersion, .web = web_});
}

}  // namespace testing_support
