#include "tool_dispatch.h"

#include <cmath>
#include <cstring>

#include "host_access.h"
#include "point_mapping.h"
#include "tool_data.h"

namespace hdi::core::internal {
namespace {

// A drag reaches the plug-in only this far (in view pixels) from the mouse-down location, in x
// or in y; tested at every event, so a cursor back inside the square is dropped again.
constexpr double dragThresholdPixels = 2.0;

bool is(const char* text, const char* wanted) {
    return std::strcmp(text, wanted) == 0;
}

void run(const std::unique_ptr<Callback>& callback) {
    if (callback) callback->execute();
}

bool farEnoughFromMouseDown(const ToolData& tool, ArtboardPoint cursor,
                            hostapi::DocumentHandle document) {
    const double zoom = document != 0 ? documents("drag").viewZoom(document) : 1.0;
    const double threshold = dragThresholdPixels / zoom;
    return std::fabs(cursor.x - tool.mouseDownLocation.x) >= threshold ||
           std::fabs(cursor.y - tool.mouseDownLocation.y) >= threshold;
}

}  // namespace

int dispatchToolMessage(const char* selector, const hostapi::ToolMessage& message) {
    std::shared_ptr<ToolData> tool = findTool(message.tool);
    if (!tool) return hostapi::statusUnhandled;

    const ArtboardPoint cursor = fromHost(message.cursor);
    currentCursor() = cursor;
    lastTool() = tool;

    if (is(selector, hostapi::selectorSelect)) {
        run(tool->onSelect);
    } else if (is(selector, hostapi::selectorReselect)) {
        run(tool->onReselect);
    } else if (is(selector, hostapi::selectorDeselect)) {
        run(tool->onDeselect);
    } else if (is(selector, hostapi::selectorTrackCursor)) {
        run(tool->onTrackCursor);
    } else if (is(selector, hostapi::selectorMouseDown)) {
        tool->recordedPoints.push_back(cursor);
        tool->mouseDownLocation = cursor;
        tool->deliveredDrags = 0;
        run(tool->onMouseDown);
    } else if (is(selector, hostapi::selectorMouseDrag)) {
        if (!farEnoughFromMouseDown(*tool, cursor, message.document)) {
            return hostapi::statusOk;
        }
        // Art a drag handler makes is a preview: the previous one goes before the next is drawn.
        if (tool->deliveredDrags > 0) tools("drag").undoPreviousToolEvent(pluginRef());
        ++tool->deliveredDrags;
        run(tool->onMouseDrag);
    } else if (is(selector, hostapi::selectorMouseUp)) {
        tools("mouse up").undoPreviousToolEvent(pluginRef());
        tool->deliveredDrags = 0;
        run(tool->onMouseUp);
    } else if (is(selector, hostapi::selectorEditOptions)) {
        // Shown as it stands: nothing of the plug-in runs before it.
        if (!tool->optionsDialog || tool->optionsDialog->handle == 0) {
            return hostapi::statusUnhandled;
        }
        showDialog(tool->optionsDialog);
    } else {
        return hostapi::statusUnhandled;
    }
    return hostapi::statusOk;
}

}  // namespace hdi::core::internal
