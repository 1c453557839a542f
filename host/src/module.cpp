#include "host/module.h"

#include <dlfcn.h>

#include <stdexcept>

#include "host/property_list.h"

namespace host {

std::unique_ptr<Module> Module::open(const std::filesystem::path& file) {
    std::filesystem::path listFile = file;
    listFile.replace_extension(".pipl");
    const PropertyList list = readPropertyList(listFile);

    std::unique_ptr<Module> module(new Module());
    module->fileName_ = file.filename().string();
    module->pluginName_ = list.pluginName;
    // RTLD_LOCAL: two copies of one module under two file names keep their own static state.
    module->library_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module->library_ == nullptr) {
        throw std::runtime_error("cannot load the module " + file.string() + ": " + ::dlerror());
    }
    void* symbol = ::dlsym(module->library_, list.entryPoint.c_str());
    if (symbol == nullptr) {
        throw std::runtime_error("the module " + file.string() + " has no entry point \"" +
                                 list.entryPoint + "\"");
    }
    module->entry_ = reinterpret_cast<hostapi::PluginMainFunction>(symbol);
    return module;
}

std::unique_ptr<Module> Module::linked(hostapi::PluginMainFunction entry, std::string pluginName) {
    std::unique_ptr<Module> module(new Module());
    module->entry_ = entry;
    module->fileName_ = "(linked)";
    module->pluginName_ = std::move(pluginName);
    return module;
}

Module::~Module() {
    if (library_ != nullptr) ::dlclose(library_);
}

int Module::call(const char* caller, const char* selector, void* message) const {
    return entry_(caller, selector, message);
}

}  // namespace host
