/*
 * Carries messages between loaded plug-ins. It lends memory blocks tagged with an owner reference,
 * writes the host's message header into a block for one target (prepare), hands the block to a
 * companion or a module's entry point (send), and clears the preparation (release). Each step is
 * logged to the transcript. Companions are kept in load order, and the last one is the current
 * one. A session can make each step fail, either for every message or for the companion request
 * that companionRequestOfSize finds for a block's size.
 */
#include "host/plugin_messages.h"

#include <algorithm>
#include <cstring>

#include "host/failure.h"
#include "hostapi/messages.h"
#include "misuse.h"

namespace host {
namespace {

// Filled into every new block: a plug-in that reads what it never wrote reads this, not zeros.
constexpr std::byte unwrittenByte{0xcd};

// A plug-in name in the transcript, its tab made visible.
std::string quoted(const std::string& name) {
    // Only the tab is escaped; every other character, a quote included, is copied unchanged.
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
    : wiring_(std::move(wiring)), transcript_(transcript), documents_(documents) {}

void PluginMessages::loadCompanion(const std::string& name) {
    // Loading a name that is already loaded first drops the old entry. So each name appears once,
    // and the new entry goes last, which makes it the one companion() returns.
    std::erase_if(companions_, [&](const LoadedCompanion& loaded) { return loaded.name == name; });
    // A plug-in loaded anew is a new plug-in to the host: it gets a new reference.
    companions_.push_back({wiring_.newPluginRef(), name, std::make_unique<Companion>(documents_)});
    transcript_.add("companion loaded as " + quoted(name));
}

// Every companion is unloaded, not only the current one, and each is logged by name.
void PluginMessages::unloadCompanion() {
    for (const auto& loaded : companions_) {
        transcript_.add("companion " + quoted(loaded.name) + " unloaded");
    }
    companions_.clear();
}

// The last loaded companion is the current one; with none loaded this throws instead of returning
// a reference.
Companion& PluginMessages::companion() {
    if (companions_.empty()) throw HostFailure("no companion is loaded");
    return *companions_.back().companion;
}

const Companion& PluginMessages::companion() const {
    if (companions_.empty()) throw HostFailure("no companion is loaded");
    return *companions_.back().companion;
}

PluginMessages::LoadedCompanion* PluginMessages::companionOf(hostapi::PluginRef ref) {
    for (auto& loaded : companions_) {
        // Ref 0 never matches, so a zero reference finds no companion.
        if (ref != 0 && loaded.ref == ref) return &loaded;
    }
    return nullptr;
}

const PluginMessages::LoadedCompanion* PluginMessages::companionOf(hostapi::PluginRef ref) const {
    for (const auto& loaded : companions_) {
        if (ref != 0 && loaded.ref == ref) return &loaded;
    }
    return nullptr;
}

// --- Failures the session sets -------------------------------------------------------------------

PluginMessages::StepFailures& PluginMessages::failuresFor(std::optional<CompanionRequest> only) {
    // With no request named, the setting applies to every message; otherwise it goes to that
    // request's slot, indexed by the enum's value.
    return only ? byRequest_[static_cast<std::size_t>(*only)] : everyMessage_;
}

void PluginMessages::setAllocationFails(bool fails, std::optional<CompanionRequest> only) {
    failuresFor(only).allocate = fails;
}

void PluginMessages::setPrepareFails(bool fails, std::optional<CompanionRequest> only) {
    failuresFor(only).prepare = fails;
}

void PluginMessages::setReleaseFails(bool fails, std::optional<CompanionRequest> only) {
    failuresFor(only).release = fails;
}

void PluginMessages::setSendError(int error, std::optional<CompanionRequest> only) {
    failuresFor(only).sendError = error;
}

// step points to one of the StepFailures flags, so one function serves allocate, prepare and
// release. A step fails when its flag is set for every message, or when the size maps to a request
// whose flag is set.
bool PluginMessages::stepFails(bool StepFailures::*step, std::size_t size) const {
    if (everyMessage_.*step) return true;
    const auto request = companionRequestOfSize(size);
    return request && byRequest_[static_cast<std::size_t>(*request)].*step;
}

int PluginMessages::sendErrorFor(std::size_t size) const {
    // The every-message error wins. Only when it is messageDelivered does a per-request error
    // apply, and a size that maps to no request is delivered.
    if (everyMessage_.sendError != hostapi::messageDelivered) return everyMessage_.sendError;
    const auto request = companionRequestOfSize(size);
    return request ? byRequest_[static_cast<std::size_t>(*request)].sendError
                   : hostapi::messageDelivered;
}

std::size_t PluginMessages::dropBlocksOf(hostapi::PluginRef owner) {
    // Returns how many blocks were dropped; these blocks leave no transcript line.
    return std::erase_if(blocks_,
                         [owner](const auto& entry) { return entry.second.owner == owner; });
}

// --- Memory blocks -------------------------------------------------------------------------------

void* PluginMessages::allocateBlock(hostapi::PluginRef owner, std::size_t size) {
    // The owner must be a loaded module; companion references are not looked up here.
    if (!moduleOf(owner)) {
        detail::reportMisuse(
            "PluginMessageSuite::allocateBlock",
            "the module reference " + std::to_string(owner) + " names no loaded module");
    }
    // The check uses the requested size, so a per-request failure hits blocks of that request's
    // size. A refused allocation returns null and records no block.
    if (stepFails(&StepFailures::allocate, size)) {
        transcript_.add("memory block of " + std::to_string(size) + " bytes refused to " +
                        wiring_.displayName(owner));
        return nullptr;
    }
    transcript_.add("memory block of " + std::to_string(size) + " bytes lent to " +
                    wiring_.displayName(owner));
    Block block;
    block.size = size;
    block.owner = owner;
    // One byte at least, so that every block has an address of its own.
    block.bytes = std::make_unique<std::byte[]>(std::max<std::size_t>(size, 1));
    // Only size bytes are filled. The one extra byte of a zero-size block keeps the zero that
    // make_unique gave it.
    std::fill_n(block.bytes.get(), size, unwrittenByte);
    void* address = block.bytes.get();
    // The block's address is its key. The array moves into the map with its unique_ptr but stays
    // where it is, so the address handed out stays valid until the block is freed or dropped.
    blocks_.emplace(address, std::move(block));
    return address;
}

void PluginMessages::freeBlock(hostapi::PluginRef owner, void* block) {
    // blockOf checks that the block exists and is lent to owner before anything is erased. The
    // size is copied first because erase destroys the entry.
    const std::size_t size = blockOf("freeBlock", owner, block).size;
    blocks_.erase(block);
    transcript_.add("memory block of " + std::to_string(size) + " bytes freed by " +
                    wiring_.displayName(owner));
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
    // Modules come first, then companions in load order; asking is itself logged.
    for (const auto& module : wiring_.modules()) plugins.push_back({module.name, module.ref});
    for (const auto& loaded : companions_) plugins.push_back({loaded.name, loaded.ref});
    std::string names;
    for (const auto& plugin : plugins) names += (names.empty() ? "" : ", ") + quoted(plugin.name);
    transcript_.add("loaded plug-ins asked: " + names);
    return plugins;
}

std::optional<PluginMessages::LoadedModule> PluginMessages::moduleOf(hostapi::PluginRef ref) const {
    for (auto& module : wiring_.modules()) {
        if (module.ref == ref) return module;
    }
    return std::nullopt;
}

std::string PluginMessages::targetName(const char* op, hostapi::PluginRef target) const {
    // Companions are searched before modules.
    if (const LoadedCompanion* loaded = companionOf(target)) return loaded->name;
    if (const auto module = moduleOf(target)) return module->name;
    detail::reportMisuse(
        "PluginMessageSuite::" + std::string(op),
        "the plug-in reference " + std::to_string(target) + " names no loaded plug-in");
}

bool PluginMessages::prepareMessage(hostapi::PluginRef sender, hostapi::PluginRef target,
                                    void* block) {
    Block& prepared = blockOf("prepareMessage", sender, block);
    const std::string name = targetName("prepareMessage", target);
    // The header is copied into the block below, so the block must be at least that large.
    if (prepared.size < sizeof(hostapi::MessageHeader)) {
        detail::reportMisuse("PluginMessageSuite::prepareMessage",
                             "a block of " + std::to_string(prepared.size) +
                                 " bytes cannot hold the host's message header");
    }
    // A forced failure returns before preparedFor is changed, so the block keeps any earlier
    // preparation.
    if (stepFails(&StepFailures::prepare, prepared.size)) {
        transcript_.add("prepareMessage refused for a message to " + quoted(name));
        return false;
    }
    transcript_.add("message block of " + std::to_string(prepared.size) + " bytes prepared for " +
                    quoted(name) + " by " + wiring_.displayName(sender));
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
    // The block must have been prepared for this very target; a block that was released or never
    // prepared still holds 0.
    if (message.preparedFor != target) {
        detail::reportMisuse("PluginMessageSuite::sendMessage",
                             "" + wiring_.displayName(sender) + " sent " + selector + " to " +
                                 quoted(name) + " in a block not prepared for it");
    }
    const std::string line = "message " + caller + " / " + selector + " from " +
                             wiring_.displayName(sender) + " to " + quoted(name) +
                             " in a block of " + std::to_string(message.size) + " bytes";
    // A forced error is returned without calling the receiver, and result is left as it was.
    if (const int error = sendErrorFor(message.size); error != hostapi::messageDelivered) {
        transcript_.add(line + ": not delivered, error " + std::to_string(error));
        return error;
    }
    if (LoadedCompanion* loaded = companionOf(target)) {
        result =
            loaded->companion->answer(sender, caller, selector, message.bytes.get(), message.size);
    } else {
        // This branch is taken only when the target is no companion, and targetName above found it
        // among the modules.
        result = moduleOf(target)->entry(caller.c_str(), selector.c_str(), message.bytes.get());
    }
    transcript_.add(line + ": result " + std::to_string(result));
    // Delivery and the plug-in's answer are separate: messageDelivered is returned whatever result
    // the receiver gave.
    return hostapi::messageDelivered;
}

bool PluginMessages::releaseMessage(hostapi::PluginRef sender, hostapi::PluginRef target,
                                    void* block) {
    Block& message = blockOf("releaseMessage", sender, block);
    const std::string name = targetName("releaseMessage", target);
    // Release accepts a block that was never prepared (0) or one prepared for this target.
    if (message.preparedFor != 0 && message.preparedFor != target) {
        detail::reportMisuse("PluginMessageSuite::releaseMessage",
                             "" + wiring_.displayName(sender) + " named " + quoted(name) +
                                 " for a block prepared for another plug-in");
    }
    if (stepFails(&StepFailures::release, message.size)) {
        transcript_.add("releaseMessage refused for a message to " + quoted(name));
        return false;
    }
    // Also after a preparation that failed: there is then nothing to take back.
    message.preparedFor = 0;
    transcript_.add("message block released from " + quoted(name) + " by " +
                    wiring_.displayName(sender));
    return true;
}

}  // namespace host
