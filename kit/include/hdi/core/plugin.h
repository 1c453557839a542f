// The kit's plug-in object: one per loaded module, created at the host's first start-up message
// and deleted after the shut-down message.
#pragma once

#include <memory>
#include <string>

#include "hdi/core/callback.h"
#include "hdi/core/host_handles.h"

namespace hdi::core {

class Tool;

class Plugin {
  public:
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // The plug-in object of this module, or null outside its life.
    static Plugin* instance();

    // The name the host reported from the property list until setName replaces it. The kit hands
    // a new name to the host and builds the host's unique tool names from it.
    std::string name() const { return name_; }
    void setName(const std::string& name);

    void setStartupCallback(const Callback& callback);
    void setPostStartupCallback(const Callback& callback);
    void setPreShutdownCallback(const Callback& callback);
    void setShutdownCallback(const Callback& callback);

    // The plug-in's tool selected or used last, as a new wrapper; null before any.
    std::unique_ptr<Tool> currentTool() const;
    HostPluginRef hostPluginRef() const { return hostRef_; }

  private:
    friend class PluginAccess;
    Plugin(std::string name, HostPluginRef hostRef);
    ~Plugin();

    std::string name_;
    HostPluginRef hostRef_;
    std::unique_ptr<Callback> startup_, postStartup_, preShutdown_, shutdown_;
};

}  // namespace hdi::core
