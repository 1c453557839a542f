// What the kit keeps of each tool it added to the host, shared by every Tool wrapper of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialog_data.h"
#include "hdi/core/artboard_point.h"
#include "hdi/core/callback.h"
#include "hostapi/types.h"

namespace hdi::core::internal {

struct ToolData {
    hostapi::ToolHandle handle = 0;  // 0 once released
    std::string name;
    std::string title;

    std::unique_ptr<Callback> onSelect, onReselect, onDeselect, onTrackCursor;
    std::unique_ptr<Callback> onMouseDown, onMouseDrag, onMouseUp;

    // Mouse-down locations of the gesture, until the plug-in clears them.
    std::vector<ArtboardPoint> recordedPoints;
    // Location and zoom at the gesture's mouse-down: drags closer than 2 view pixels are dropped.
    ArtboardPoint mouseDownLocation;
    int deliveredDrags = 0;
    // Shown when the user double-clicks the tool's icon.
    std::shared_ptr<DialogData> optionsDialog;
};

// Tools the kit added to the host, by host handle.
void registerTool(const std::shared_ptr<ToolData>& tool);
// Forgets a tool the host has removed: its handle becomes 0, so every wrapper of it is empty.
void unregisterTool(ToolData& tool);
std::shared_ptr<ToolData> findTool(hostapi::ToolHandle handle);
// Removes every tool the plug-in left in the host; called at the kit's clean-up.
void releaseAllTools();

// The cursor location of the tool event being handled.
ArtboardPoint& currentCursor();
// The plug-in's tool selected or used last.
std::shared_ptr<ToolData>& lastTool();

}  // namespace hdi::core::internal
