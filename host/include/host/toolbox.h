// The host's toolbox: groups of sets of tools. A set is the tools that share one toolbox slot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/types.h"

namespace host {

struct ToolEntry {
    hostapi::ToolHandle handle = 0;
    hostapi::PluginRef plugin = 0;
    hostapi::ToolDefinition definition;
    std::int16_t number = 0;
    int group = 0;  // toolbox group, counted from 1 in the order groups were made
    int set = 0;    // set within the whole toolbox, counted from 1
};

class Toolbox {
  public:
    // Throws hostapi::Misuse when the module already has a tool of that unique name. A group or
    // set number that names no tool (a stale one, say) starts a new group or set, as -2 does.
    const ToolEntry& add(hostapi::PluginRef plugin, const hostapi::ToolDefinition& definition);
    void remove(hostapi::PluginRef plugin, hostapi::ToolHandle tool);
    // Throws Misuse for an unknown tool, its text starting with op, the operation that asked.
    const ToolEntry& get(std::string_view op, hostapi::ToolHandle tool) const;
    const ToolEntry* findByTitle(const std::string& title) const;
    const ToolEntry* findByNumber(std::int16_t number) const;
    const std::vector<ToolEntry>& tools() const { return tools_; }
    std::vector<ToolEntry> toolsOf(hostapi::PluginRef plugin) const;

  private:
    std::vector<ToolEntry> tools_;
    hostapi::ToolHandle nextHandle_ = 1;
    std::int16_t nextNumber_ = 1;
    int nextGroup_ = 1;
    int nextSet_ = 1;
};

}  // namespace host
