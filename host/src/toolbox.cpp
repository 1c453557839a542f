#include "host/toolbox.h"

#include <algorithm>

#include "host/documents.h"
#include "misuse.h"

namespace host {

Toolbox::Toolbox(Transcript& transcript, Documents& documents, const ModuleDirectory& modules)
    : transcript_(transcript), documents_(documents), modules_(modules) {}

hostapi::ToolHandle Toolbox::addTool(hostapi::PluginRef plugin,
                                     const hostapi::ToolDefinition& definition) {
    constexpr const char* op = "ToolSuite::addTool";
    if (!modules_.isLoaded(plugin)) {
        detail::reportMisuse(
            op, "the module reference " + std::to_string(plugin) + " names no loaded module");
    }
    for (const auto& tool : tools_) {
        if (tool.plugin == plugin && tool.definition.uniqueName == definition.uniqueName) {
            detail::reportMisuse(
                op, "the module already added a tool named \"" + definition.uniqueName + "\"");
        }
    }
    if (nextNumber_ == INT16_MAX) detail::reportMisuse(op, "the toolbox is full");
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
    transcript_.add(
        "tool added: \"" + definition.title + "\" as \"" + definition.uniqueName + "\", number " +
        std::to_string(entry.number) + ", group " + std::to_string(entry.group) + ", set " +
        std::to_string(entry.set) + ", icons " + std::to_string(definition.iconId) + "/" +
        std::to_string(definition.darkIconId) + ", options " + std::to_string(definition.options));
    return entry.handle;
}

std::int16_t Toolbox::toolNumber(hostapi::ToolHandle tool) const {
    return get("ToolSuite::toolNumber", tool).number;
}

void Toolbox::removeTool(hostapi::PluginRef plugin, hostapi::ToolHandle tool) {
    const ToolEntry& entry = get("ToolSuite::removeTool", tool);
    if (entry.plugin != plugin) {
        detail::reportMisuse("ToolSuite::removeTool", "the tool \"" + entry.definition.uniqueName +
                                                          "\" belongs to another module");
    }
    const std::string title = entry.definition.title;
    discard(tool);
    transcript_.add("tool removed: \"" + title + "\"");
}

// Written only when the cursor changes: a tool sets its cursor again at every tracking event.
void Toolbox::setCursor(hostapi::PluginRef plugin, int cursorId) {
    if (cursorId == cursor_) return;
    cursor_ = cursorId;
    transcript_.add("cursor " + std::to_string(cursorId) + " set by " +
                    modules_.displayName(plugin));
}

void Toolbox::undoPreviousToolEvent(hostapi::PluginRef plugin) {
    if (!buttonDown_) {
        detail::reportMisuse(
            "ToolSuite::undoPreviousToolEvent",
            modules_.displayName(plugin) + " asked to undo a tool event outside a mouse gesture");
    }
    // What the module changed while it handled the drag events since its last request goes (the
    // kit asks at every delivered drag but the first, so that is the previous drag's preview; a
    // drag the kit does not deliver changes nothing). What the user changed between the events
    // stays, and so does what the module changed at mouse-down, whether or not a drag came
    // between: the line tool turns a clicked path around then, for the mouse-up to build on.
    documents_.rollBack();
}

const ToolEntry& Toolbox::get(std::string_view op, hostapi::ToolHandle tool) const {
    for (const auto& entry : tools_) {
        if (entry.handle == tool) return entry;
    }
    detail::reportMisuse(op, "tool " + std::to_string(tool) + " names no tool");
}

void Toolbox::discard(hostapi::ToolHandle tool) {
    std::erase_if(tools_, [&](const ToolEntry& entry) { return entry.handle == tool; });
    if (currentTool_ == tool) currentTool_ = 0;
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
