// The host's side of plug-in messages: memory blocks lent to modules, the list of loaded plug-ins
// (our modules and, when the session loads it, the companion CAD plug-in), and the messages one
// plug-in sends another. The session can make each step fail, as a real host sometimes does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/companion.h"
#include "host/documents.h"
#include "host/transcript.h"
#include "hostapi/plugin_message_suite.h"
#include "hostapi/suites.h"

namespace host {

class PluginMessages final : public hostapi::PluginMessageSuite {
  public:
    // One of the host's own loaded modules, and how to deliver a message to it.
    struct LoadedModule {
        hostapi::PluginRef ref = 0;
        std::string name;
        std::function<int(const char* caller, const char* selector, void* message)> entry;
    };
    // What the host application lends this part of it.
    struct Wiring {
        const hostapi::Suites* suites = nullptr;  // written into the header of every prepared block
        std::function<std::vector<LoadedModule>()> modules;
        std::function<hostapi::PluginRef()> newPluginRef;
        std::function<std::string(hostapi::PluginRef)> displayName;
    };

    PluginMessages(Wiring wiring, Transcript& transcript, const Documents& documents);

    // --- What the session sets ------------------------------------------------------------------
    // A companion is loaded under name beside any other (both of its names may be present at
    // once); one already loaded under that name is replaced by a new plug-in answering afresh.
    void loadCompanion(const std::string& name);
    // Every companion goes.
    void unloadCompanion();
    bool companionLoaded() const { return !companions_.empty(); }
    // The companion loaded last, which the session's settings go to; HostFailure when none is.
    Companion& companion();
    const Companion& companion() const;
    // Each step fails for every message from now on, or with only set, for the companion's one
    // request whose block has that request's size.
    void setAllocationFails(bool fails, std::optional<CompanionRequest> only = std::nullopt);
    void setPrepareFails(bool fails, std::optional<CompanionRequest> only = std::nullopt);
    void setReleaseFails(bool fails, std::optional<CompanionRequest> only = std::nullopt);
    // The host error a send returns without delivering; messageDelivered to deliver again.
    void setSendError(int error, std::optional<CompanionRequest> only = std::nullopt);

    // The blocks owner still holds, which the host forgets now (the module is being unloaded).
    std::size_t dropBlocksOf(hostapi::PluginRef owner);
    std::size_t blocksHeld() const { return blocks_.size(); }

    // --- hostapi::PluginMessageSuite -------------------------------------------------------------
    void* allocateBlock(hostapi::PluginRef owner, std::size_t size) override;
    void freeBlock(hostapi::PluginRef owner, void* block) override;
    std::vector<hostapi::LoadedPlugin> loadedPlugins() const override;
    bool prepareMessage(hostapi::PluginRef sender, hostapi::PluginRef target, void* block) override;
    int sendMessage(hostapi::PluginRef sender, hostapi::PluginRef target, const std::string& caller,
                    const std::string& selector, void* block, std::int32_t& result) override;
    bool releaseMessage(hostapi::PluginRef sender, hostapi::PluginRef target, void* block) override;

  private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
        hostapi::PluginRef owner = 0;
        hostapi::PluginRef preparedFor = 0;  // 0 while no message is set up in it
    };

    // What fails, for every message or for one of the companion's requests.
    struct StepFailures {
        bool allocate = false;
        bool prepare = false;
        bool release = false;
        int sendError = hostapi::messageDelivered;
    };
    struct LoadedCompanion {
        hostapi::PluginRef ref = 0;
        std::string name;
        std::unique_ptr<Companion> companion;
    };

    // The failures that apply to a block of that size: every message's, else its request's.
    bool stepFails(bool StepFailures::*step, std::size_t size) const;
    int sendErrorFor(std::size_t size) const;
    StepFailures& failuresFor(std::optional<CompanionRequest> only);
    LoadedCompanion* companionOf(hostapi::PluginRef ref);
    const LoadedCompanion* companionOf(hostapi::PluginRef ref) const;
    Block& blockOf(const char* op, hostapi::PluginRef sender, void* block);
    std::string targetName(const char* op, hostapi::PluginRef target) const;
    std::optional<LoadedModule> moduleOf(hostapi::PluginRef ref) const;

    Wiring wiring_;
    Transcript& transcript_;
    const Documents& documents_;
    std::vector<LoadedCompanion> companions_;  // in load order
    std::map<void*, Block> blocks_;
    StepFailures everyMessage_;
    StepFailures byRequest_[3];  // indexed by CompanionRequest
};

}  // namespace host
