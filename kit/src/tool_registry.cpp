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

void unregisterTool(hostapi::ToolHandle handle) {
    registry().erase(handle);
}

std::shared_ptr<ToolData> findTool(hostapi::ToolHandle handle) {
    auto found = registry().find(handle);
    return found == registry().end() ? nullptr : found->second;
}

void releaseAllTools() {
    for (auto& [handle, tool] : registry()) {
        if (hasHost()) tools("releaseAllTools").removeTool(pluginRef(), handle);
        tool->handle = 0;
    }
    registry().clear();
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
