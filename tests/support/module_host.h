// A stand-in host with its own profile folder, loading the real plug-in module (or copies of it
// under other file names, which behave as other plug-ins of the same maker).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/host_app.h"
#include "support/temp_folder.h"

namespace testing_support {

// Where the plug-in's update requests go unless a test says otherwise: a closed local port, so
// an automatic check fails at once and silently, and nothing leaves the machine.
host::WebSettings closedUpdateServer();

class ModuleHost {
  public:
    explicit ModuleHost(int majorVersion = 23, host::WebSettings web = closedUpdateServer());

    host::HostApp& app() { return *app_; }
    const host::HostApp& app() const { return *app_; }
    // Loads the built module, or a copy of it named copyName + ".aip".
    hostapi::PluginRef load(const std::string& copyName = "");
    // Loads the plug-in linked into the test program itself, so a test can reach its global
    // state. One at a time: it has only one set of static objects.
    hostapi::PluginRef loadLinked();
    // Shuts the host down and starts a new one on the same profile folder and web settings.
    void restart(int majorVersion = 23);
    std::filesystem::path profile() const { return folder_.path() / "profile"; }

  private:
    TempFolder folder_;
    host::WebSettings web_;
    std::unique_ptr<host::HostApp> app_;
};

}  // namespace testing_support

using testing_support::ModuleHost;
