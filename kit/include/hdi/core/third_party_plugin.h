// Another plug-in loaded in the host, which this plug-in can send messages to. A message travels
// in a host memory block (Illustrator::allocateBlock): prepare the block for the plug-in, send it,
// read the reply from it, release it, then free it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "hdi/core/host_handles.h"

namespace hdi::core {

class ThirdPartyPlugin {
  public:
    explicit ThirdPartyPlugin(HostPluginRef plugin) : plugin_(plugin) {}

    HostPluginRef hostPluginRef() const { return plugin_; }

    // True when the host has set block up for a message to this plug-in.
    bool prepareMessage(void* block) const;
    // Sends the prepared block under caller and selector. Returns the host's error, 0 when the
    // plug-in received it; result receives the plug-in's own answer and block its reply.
    int sendMessage(const std::string& caller, const std::string& selector, void* block,
                    std::int32_t& result) const;
    // True when the host has taken block back from this plug-in.
    bool releaseMessage(void* block) const;

  private:
    HostPluginRef plugin_;
};

// Loaded plug-ins by the name each goes by.
using ThirdPartyPluginMap = std::map<std::string, ThirdPartyPlugin>;

}  // namespace hdi::core
