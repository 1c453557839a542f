// A toolbox tool. Copies of a Tool name the same host tool; the host tool lives until release().
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hdi/core/artboard_point.h"
#include "hdi/core/callback.h"
#include "hdi/core/hit_data.h"
#include "hdi/core/modal_dialog.h"

namespace hdi::core {

namespace internal {
struct ToolData;
}

class Tool {
  public:
    // Options value the kit uses when 0 is given.
    static constexpr std::int32_t defaultOptions = 33;

    // An empty tool that names no host tool.
    Tool();
    // Adds a tool to the host's toolbox. groupNumber names a tool whose toolbox group the new tool
    // joins, -2 a new group; setNumber a tool whose set (one toolbox slot) it joins, -2 a new set.
    // Group -2 forces set -2; any other negative group becomes -2 with set -2; any other negative
    // set becomes -2.
    Tool(std::int16_t groupNumber, std::int16_t setNumber, const std::string& name,
         const std::string& title, std::int32_t iconId, std::int32_t darkIconId,
         std::int32_t options = defaultOptions);
    // The same, with the group and set taken from existing tools (both -2 when groupTool is empty).
    Tool(const Tool& groupTool, const Tool& setTool, const std::string& name,
         const std::string& title, std::int32_t iconId, std::int32_t darkIconId,
         std::int32_t options = defaultOptions);
    Tool(const Tool& other);
    Tool& operator=(const Tool& other);
    ~Tool();

    bool isEmpty() const;
    // The host's 16-bit tool number; -2 when the kit cannot give one (an empty tool).
    std::int16_t toolNumber() const;
    std::string name() const;
    std::string title() const;
    // Removes the tool from the host's toolbox; every copy becomes empty.
    void release();

    void setSelectCallback(const Callback& callback);
    void setReselectCallback(const Callback& callback);
    void setDeselectCallback(const Callback& callback);
    void setTrackCursorCallback(const Callback& callback);
    void setMouseDownCallback(const Callback& callback);
    void setMouseDragCallback(const Callback& callback);
    void setMouseUpCallback(const Callback& callback);
    // The dialog the kit shows, as it stands, when the user double-clicks the tool's icon. The
    // kit keeps its own copy, which names the same dialog.
    void setOptionsDialog(const ModalDialog& dialog);

    // Hit test at a recorded mouse-down location (the kit records each mouse-down of the tool
    // until clearRecordedPoints); tolerance in view pixels. Null when no such point is recorded.
    std::unique_ptr<HitData> hitTest(int recordedIndex, int request, double tolerance) const;
    // Hit test at the cursor location of the current tool event. Null when the tool is empty.
    std::unique_ptr<HitData> hitTestAtCursor(int request, double tolerance) const;
    // The cursor location of the current tool event; (0, 0) for an empty tool.
    ArtboardPoint cursorLocation() const;
    void clearRecordedPoints();

  private:
    friend class ToolAccess;
    explicit Tool(std::shared_ptr<internal::ToolData> data);
    std::shared_ptr<internal::ToolData> data_;
};

}  // namespace hdi::core
