// One loaded plug-in module: its entry point and the name its property list gives.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "hostapi/messages.h"

namespace host {

class Module {
  public:
    // Loads a module file with dlopen, always by its absolute path; its property list lies next
    // to it, under the same name with the extension ".pipl". A file that is not a whole ELF shared
    // library, or whose entry point the module does not define itself, is refused. Throws
    // std::runtime_error saying what failed and naming the file.
    static std::unique_ptr<Module> open(const std::filesystem::path& file);
    // A module linked into this program, for tests that call the kit directly.
    static std::unique_ptr<Module> linked(hostapi::PluginMainFunction entry,
                                          std::string pluginName);

    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    // Unloads the module (dlclose): its static objects are destroyed then.
    ~Module();

    int call(const char* caller, const char* selector, void* message) const;
    const std::string& pluginName() const { return pluginName_; }
    const std::string& fileName() const { return fileName_; }
    // The folder the module file lies in, where its resources ship; empty for a linked module.
    const std::filesystem::path& folder() const { return folder_; }

  private:
    Module() = default;
    void* library_ = nullptr;
    hostapi::PluginMainFunction entry_ = nullptr;
    std::string pluginName_;
    std::string fileName_;
    std::filesystem::path folder_;
};

}  // namespace host
