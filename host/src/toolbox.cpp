#include "host/toolbox.h"

#include <algorithm>

#include "hostapi/host.h"

namespace host {

const ToolEntry& Toolbox::add(hostapi::PluginRef plugin,
                              const hostapi::ToolDefinition& definition) {
    for (const auto& tool : tools_) {
        if (tool.plugin == plugin && tool.definition.uniqueName == definition.uniqueName) {
            throw hostapi::Misuse("addTool: the module already added a tool named \"" +
                                  definition.uniqueName + "\"");
        }
    }
    if (nextNumber_ == INT16_MAX) throw hostapi::Misuse("addTool: the toolbox is full");
    ToolEntry entry;
    entry.handle = nextHandle_++;
    entry.plugin = plugin;
    entry.definition = definition;
    entry.number = nextNumber_++;

    const ToolEntry* groupTool =
        definition.groupToolNumber == -2 ? nullptr : findByNumber(definition.groupToolNumber);
    entry.group = groupTool != nullptr ? groupTool->group : nextGroup_++;
    const ToolEntry* setTool =
        definition.setToolNumber == -2 ? nullptr : findByNumber(definition.setToolNumber);
    if (setTool != nullptr) {
        entry.set = setTool->set;
        entry.group = setTool->group;  // a set lies in one group
    } else {
        entry.set = nextSet_++;
    }
    tools_.push_back(entry);
    return tools_.back();
}

void Toolbox::remove(hostapi::PluginRef plugin, hostapi::ToolHandle tool) {
    auto found = std::find_if(tools_.begin(), tools_.end(),
                              [&](const ToolEntry& entry) { return entry.handle == tool; });
    if (found == tools_.end()) {
        throw hostapi::Misuse("removeTool: tool " + std::to_string(tool) + " names no tool");
    }
    if (found->plugin != plugin) {
        throw hostapi::Misuse("removeTool: the tool \"" + found->definition.uniqueName +
                              "\" belongs to another module");
    }
    tools_.erase(found);
}

const ToolEntry& Toolbox::get(std::string_view op, hostapi::ToolHandle tool) const {
    for (const auto& entry : tools_) {
        if (entry.handle == tool) return entry;
    }
    throw hostapi::Misuse(std::string(op) + ": tool " + std::to_string(tool) + " names no tool");
}

const ToolEntry* Toolbox::findByTitle(const std::string& title) const {
    for (const auto& entry : tools_) {
        if (entry.definition.title == title) return &entry;
    }
    return nullptr;
}

const ToolEntry* Toolbox::findByNumber(std::int16_t number) const {
    for (const auto& entry : tools_) {
        if (entry.number == number) return &entry;
    }
    return nullptr;
}

std::vector<ToolEntry> Toolbox::toolsOf(hostapi::PluginRef plugin) const {
    std::vector<ToolEntry> result;
    for (const auto& entry : tools_) {
        if (entry.plugin == plugin) result.push_back(entry);
    }
    return result;
}

}  // namespace host
