// Talking to other plug-ins loaded in the host: the host's memory blocks, the list of loaded
// plug-ins, and messages sent to one of them in a block the host has prepared for it.
//
// A message is a memory block: the host writes its own header into the first bytes when it
// prepares the block (a MessageHeader naming the receiver), the sender writes its request after
// that, and the receiver writes its reply into the same block before sendMessage returns. Naming a
// block the host did not give, or a plug-in that is not loaded, is misuse (hostapi::Misuse).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace hostapi {

// A plug-in loaded in the host, as another plug-in sees it: the name it goes by and its reference.
struct LoadedPlugin {
    std::string name;
    PluginRef plugin = 0;
};

// The host error of a message that was delivered.
inline constexpr int messageDelivered = 0;

class PluginMessageSuite {
  public:
    virtual ~PluginMessageSuite() = default;

    // --- Memory blocks ---------------------------------------------------------------------------
    // A block of size bytes lent to the module owner until it frees it; null when the host has
    // none to give. Its bytes are not cleared.
    virtual void* allocateBlock(PluginRef owner, std::size_t size) = 0;
    virtual void freeBlock(PluginRef owner, void* block) = 0;

    // --- Other plug-ins --------------------------------------------------------------------------
    // Every plug-in loaded now, in the order the host loaded them.
    virtual std::vector<LoadedPlugin> loadedPlugins() const = 0;
    // Sets the block up for a message to target. False when the host cannot.
    virtual bool prepareMessage(PluginRef sender, PluginRef target, void* block) = 0;
    // Delivers the prepared block to target under caller and selector. Returns the host's error
    // (messageDelivered when target received it); result receives the target's own answer.
    virtual int sendMessage(PluginRef sender, PluginRef target, const std::string& caller,
                            const std::string& selector, void* block, std::int32_t& result) = 0;
    // Takes the block back from target after a message, whether or not it was sent. False when the
    // host cannot.
    virtual bool releaseMessage(PluginRef sender, PluginRef target, void* block) = 0;
};

}  // namespace hostapi
