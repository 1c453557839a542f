#include "host/plugin_messages.h"

#include <algorithm>
#include <cstring>

#include "hostapi/messages.h"
#include "misuse.h"

namespace host {
namespace {

// Filled into every new block: a plug-in that reads what it never wrote reads this, not zeros.
constexpr std::byte unwrittenByte{0xcd};

// A plug-in name in the transcript, its tab made visible.
std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (const char c : name) {
        if (c == '\t') {
            text += "\\t";
        } else {
            text += c;
        }
    }
    return text + "\"";
}

}  // namespace

PluginMessages::PluginMessages(Wiring wiring, Transcript& transcript, const Documents& documents)
    : wiring_(std::move(wiring)), transcript_(transcript), companion_(documents) {}

void PluginMessages::loadCompanion(const std::string& name) {
    // A plug-in loaded anew is a new plug-in to the host: it gets a new reference.
    companionRef_ = wiring_.newPluginRef();
    companionName_ = name;
    transcript_.add("companion loaded as " + quoted(name));
}

void PluginMessages::unloadCompanion() {
    if (companionRef_ == 0) return;
    companionRef_ = 0;
    transcript_.add("companion unloaded");
}

std::size_t PluginMessages::dropBlocksOf(hostapi::PluginRef owner) {
    return std::erase_if(blocks_,
                         [owner](const auto& entry) { return entry.second.owner == owner; });
}

// --- Memory blocks -------------------------------------------------------------------------------

void* PluginMessages::allocateBlock(hostapi::PluginRef owner, std::size_t size) {
    if (!moduleOf(owner)) {
        detail::reportMisuse(
            "PluginMessageSuite::allocateBlock",
            "the module reference " + std::to_string(owner) + " names no loaded module");
    }
    if (allocationFails_) {
        transcript_.add("memory block of " + std::to_string(size) + " bytes refused to " +
                        wiring_.displayName(owner));
        return nullptr;
    }
    Block block;
    block.size = size;
    block.owner = owner;
    // One byte at least, so that every block has an address of its own.
    block.bytes = std::make_unique<std::byte[]>(std::max<std::size_t>(size, 1));
    std::fill_n(block.bytes.get(), size, unwrittenByte);
    void* address = block.bytes.get();
    blocks_.emplace(address, std::move(block));
    return address;
}

void PluginMessages::freeBlock(hostapi::PluginRef owner, void* block) {
    blockOf("freeBlock", owner, block);
    blocks_.erase(block);
}

PluginMessages::Block& PluginMessages::blockOf(const char* op, hostapi::PluginRef sender,
                                               void* block) {
    const auto found = blocks_.find(block);
    if (found == blocks_.end()) {
        detail::reportMisuse("PluginMessageSuite::" + std::string(op),
                             wiring_.displayName(sender) +
                                 " named a memory block the host did not give or has taken back");
    }
    if (found->second.owner != sender) {
        detail::reportMisuse("PluginMessageSuite::" + std::string(op),
                             wiring_.displayName(sender) + " named a memory block lent to " +
                                 wiring_.displayName(found->second.owner));
    }
    return found->second;
}

// --- Loaded plug-ins and messages ----------------------------------------------------------------

std::vector<hostapi::LoadedPlugin> PluginMessages::loadedPlugins() const {
    std::vector<hostapi::LoadedPlugin> plugins;
    for (const auto& module : wiring_.modules()) plugins.push_back({module.name, module.ref});
    if (companionRef_ != 0) plugins.push_back({companionName_, companionRef_});
    return plugins;
}

std::optional<PluginMessages::LoadedModule> PluginMessages::moduleOf(hostapi::PluginRef ref) const {
    for (auto& module : wiring_.modules()) {
        if (module.ref == ref) return module;
    }
    return std::nullopt;
}

std::string PluginMessages::targetName(const char* op, hostapi::PluginRef target) const {
    if (target != 0 && target == companionRef_) return companionName_;
    if (const auto module = moduleOf(target)) return module->name;
    detail::reportMisuse(
        "PluginMessageSuite::" + std::string(op),
        "the plug-in reference " + std::to_string(target) + " names no loaded plug-in");
}

bool PluginMessages::prepareMessage(hostapi::PluginRef sender, hostapi::PluginRef target,
                                    void* block) {
    Block& prepared = blockOf("prepareMessage", sender, block);
    const std::string name = targetName("prepareMessage", target);
    if (prepared.size < sizeof(hostapi::MessageHeader)) {
        detail::reportMisuse("PluginMessageSuite::prepareMessage",
                             "a block of " + std::to_string(prepared.size) +
                                 " bytes cannot hold the host's message header");
    }
    if (prepareFails_) {
        transcript_.add("prepareMessage refused for a message to " + quoted(name));
        return false;
    }
    // The receiver finds the host and itself in the header, as in every message from the host.
    const hostapi::MessageHeader header{wiring_.suites, target};
    std::memcpy(prepared.bytes.get(), &header, sizeof header);
    prepared.preparedFor = target;
    return true;
}

int PluginMessages::sendMessage(hostapi::PluginRef sender, hostapi::PluginRef target,
                                const std::string& caller, const std::string& selector, void* block,
                                std::int32_t& result) {
    Block& message = blockOf("sendMessage", sender, block);
    const std::string name = targetName("sendMessage", target);
    if (message.preparedFor != target) {
        detail::reportMisuse("PluginMessageSuite::sendMessage",
                             "" + wiring_.displayName(sender) + " sent " + selector + " to " +
                                 quoted(name) + " in a block not prepared for it");
    }
    const std::string line = "message " + caller + " / " + selector + " from " +
                             wiring_.displayName(sender) + " to " + quoted(name);
    if (sendError_ != hostapi::messageDelivered) {
        transcript_.add(line + ": not delivered, error " + std::to_string(sendError_));
        return sendError_;
    }
    if (target == companionRef_) {
        result = companion_.answer(sender, caller, selector, message.bytes.get(), message.size);
    } else {
        result = moduleOf(target)->entry(caller.c_str(), selector.c_str(), message.bytes.get());
    }
    transcript_.add(line + ": result " + std::to_string(result));
    return hostapi::messageDelivered;
}

bool PluginMessages::releaseMessage(hostapi::PluginRef sender, hostapi::PluginRef target,
                                    void* block) {
    Block& message = blockOf("releaseMessage", sender, block);
    const std::string name = targetName("releaseMessage", target);
    if (message.preparedFor != 0 && message.preparedFor != target) {
        detail::reportMisuse("PluginMessageSuite::releaseMessage",
                             "" + wiring_.displayName(sender) + " named " + quoted(name) +
                                 " for a block prepared for another plug-in");
    }
    if (releaseFails_) {
        transcript_.add("releaseMessage refused for a message to " + quoted(name));
        return false;
    }
    // Also after a preparation that failed: there is then nothing to take back.
    message.preparedFor = 0;
    return true;
}

}  // namespace host
