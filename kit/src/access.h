// Kit-internal doors into classes whose constructors the plug-in must not call.
#pragma once

#include <memory>
#include <string>

#include "hdi/core/plugin.h"
#include "hdi/core/tool.h"
#include "tool_data.h"

namespace hdi::core {

class PluginAccess {
  public:
    static Plugin* create(std::string name, HostPluginRef ref);
    static void destroy(Plugin* plugin);
    static void runStartup(Plugin& plugin);
    static void runPostStartup(Plugin& plugin);
    static void runPreShutdown(Plugin& plugin);
    static void runShutdown(Plugin& plugin);
};

class ToolAccess {
  public:
    static Tool wrap(std::shared_ptr<internal::ToolData> data) { return Tool(std::move(data)); }
};

}  // namespace hdi::core
