#include <map>

#include "host_access.h"
#include "tool_data.h"

namespace hdi::core::internal {
namespace {
std::map<hostapi::ToolHandle, std::shared_ptr<ToolData>>& registry() {
    static std::map<hostapi::ToolHandle, std::shared_ptr<ToolData>> tools;
    return tools;
}
}  // namespace

void registerTool(const std::shared_ptr<ToolData>& tool) {
    registry()[tool->handle] = tool;
}

void unregisterTool(ToolData& tool) {
    registry().erase(tool.handle);
    // A released tool is no longer the plug-in's current tool, and what other wrappers still
    // share of it must not keep its options dialog alive past the host whose window it names.
    auto& last = lastTool();
    if (last.get() == &tool) last.reset();
    tool.handle = 0;
    tool.optionsDialog.reset();
}

std::shared_ptr<ToolData> findTool(hostapi::ToolHandle handle) {
    auto found = registry().find(handle);
    return found == registry().end() ? nullptr : found->second;
}

void releaseAllTools() {
    while (!registry().empty()) {
        const std::shared_ptr<ToolData> tool = registry().begin()->second;
        if (hasHost()) tools("releaseAllTools").removeTool(pluginRef(), tool->handle);
        unregisterTool(*tool);
    }
    currentCursor() = ArtboardPoint();
    lastTool().reset();
}

ArtboardPoint& currentCursor() {
    static ArtboardPoint cursor;
    return cursor;
}

std::shared_ptr<ToolData>& lastTool() {
    static std::shared_ptr<ToolData> tool;
    return tool;
}

}  // namespace hdi::core::internal
