// The host's toolbox and its tool suite: groups of sets of tools (a set is the tools that share
// one toolbox slot), the current tool, the cursor, the modifier keys held, and whether the mouse
// button is down.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/module_directory.h"
#include "host/transcript.h"
#include "hostapi/tool_suite.h"
#include "hostapi/types.h"

namespace host {

class Documents;

struct ToolEntry {
    hostapi::ToolHandle handle = 0;
    hostapi::PluginRef plugin = 0;
    hostapi::ToolDefinition definition;
    std::int16_t number = 0;
    int group = 0;  // toolbox group, counted from 1 in the order groups were made
    int set = 0;    // set within the whole toolbox, counted from 1
};

class Toolbox final : public hostapi::ToolSuite {
  public:
    // documents is where a tool event's preview is taken back.
    Toolbox(Transcript& transcript, Documents& documents, const ModuleDirectory& modules);

    // --- hostapi::ToolSuite ----------------------------------------------------------------------
    // A module may not use a unique name twice. A group or set number that names no tool (a stale
    // one, say) starts a new group or set, as -2 does.
    hostapi::ToolHandle addTool(hostapi::PluginRef plugin,
                                const hostapi::ToolDefinition& definition) override;
    std::int16_t toolNumber(hostapi::ToolHandle tool) const override;
    void removeTool(hostapi::PluginRef plugin, hostapi::ToolHandle tool) override;
    void setCursor(hostapi::PluginRef plugin, int cursorId) override;
    std::uint32_t modifierKeys() const override { return modifiers_; }
    void undoPreviousToolEvent(hostapi::PluginRef plugin) override;

    // --- The host's own ------------------------------------------------------------------------
    // Reports misuse for an unknown tool, naming op, the operation that asked.
    const ToolEntry& get(std::string_view op, hostapi::ToolHandle tool) const;
    const ToolEntry* findByTitle(const std::string& title) const;
    const ToolEntry* findByNumber(std::int16_t number) const;
    const std::vector<ToolEntry>& tools() const { return tools_; }
    std::vector<ToolEntry> toolsOf(hostapi::PluginRef plugin) const;
    // Takes a tool out without a word in the transcript: the host's clean-up after a module.
    void discard(hostapi::ToolHandle tool);

    hostapi::ToolHandle currentTool() const { return currentTool_; }
    void setCurrentTool(hostapi::ToolHandle tool) { currentTool_ = tool; }
    int cursor() const { return cursor_; }
    void holdKeys(std::uint32_t modifiers) { modifiers_ |= modifiers; }
    void releaseKeys(std::uint32_t modifiers) { modifiers_ &= ~modifiers; }
    bool buttonDown() const { return buttonDown_; }
    void setButtonDown(bool down) { buttonDown_ = down; }

  private:
    Transcript& transcript_;
    Documents& documents_;
    const ModuleDirectory& modules_;

    std::vector<ToolEntry> tools_;
    hostapi::ToolHandle nextHandle_ = 1;
    std::int16_t nextNumber_ = 1;
    int nextGroup_ = 1;
    int nextSet_ = 1;

    hostapi::ToolHandle currentTool_ = 0;
    int cursor_ = 0;
    std::uint32_t modifiers_ = 0;
    bool buttonDown_ = false;
};

}  // namespace host
