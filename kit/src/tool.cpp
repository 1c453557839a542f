/*
 * Tool is a shared handle to an internal::ToolData record. Its constructors add a tool to the host
 * through the tools suite and register the record under the host's handle, and copies share that
 * record. release removes the tool from the host and unregisters it, which zeroes the handle and
 * so empties every copy at once. The callback setters store clones in the record, which
 * tool_dispatch runs when host messages arrive. The hit tests map a recorded mouse-down point, or
 * the current cursor, through the documents suite into a HitData.
 */
#include "hdi/core/tool.h"

#include "hdi/core/plugin.h"
#include "host_access.h"
#include "point_mapping.h"
#include "tool_data.h"
#include "widget_access.h"

namespace hdi::core {
namespace {
// This value asks the host for a new group or set. toolNumber also returns it for an empty tool,
// so an empty set tool passed to the second constructor asks for a new set.
constexpr std::int16_t newGroupOrSet = -2;

std::unique_ptr<Callback> keep(const Callback& callback) {
    return callback.clone();
}

// The unique name joins the plug-in name, " Tool " and the name: plug-in "Shapes" with tool "Star"
// gives "Shapes Tool Star". With no Plugin instance it starts with the empty name.
std::shared_ptr<internal::ToolData> addTool(std::int16_t group, std::int16_t set,
                                            const std::string& name, const std::string& title,
                                            std::int32_t icon, std::int32_t darkIcon,
                                            std::int32_t options) {
    // Group -2 asks for a new group and so a new set in it; other negative numbers name no tool.
    if (group < 0) {
        group = newGroupOrSet;
        set = newGroupOrSet;
    } else if (set < 0) {
        // A real group with a negative set asks for a new set within that group.
        set = newGroupOrSet;
    }
    Plugin* plugin = Plugin::instance();
    const std::string pluginName = plugin != nullptr ? plugin->name() : std::string();
    hostapi::ToolDefinition definition;
    definition.uniqueName = pluginName + " Tool " + name;
    definition.title = title;
    definition.iconId = icon;
    definition.darkIconId = darkIcon;
    // Zero falls back to Tool::defaultOptions, so an options value of 0 can't be asked for.
    definition.options = options == 0 ? Tool::defaultOptions : options;
    definition.groupToolNumber = group;
    definition.setToolNumber = set;

    auto data = std::make_shared<internal::ToolData>();
    data->handle = internal::tools("Tool::Tool").addTool(internal::pluginRef(), definition);
    data->name = name;
    data->title = title;
    // The record is registered under the handle that tool_dispatch later looks up for each host
    // message.
    internal::registerTool(data);
    return data;
}
}  // namespace

Tool::Tool() = default;

Tool::Tool(std::int16_t groupNumber, std::int16_t setNumber, const std::string& name,
           const std::string& title, std::int32_t iconId, std::int32_t darkIconId,
           std::int32_t options)
    : data_(addTool(groupNumber, setNumber, name, title, iconId, darkIconId, options)) {}

// An empty group tool forces -2 for both group and set, whatever setTool is. Otherwise the set
// comes from setTool.toolNumber(), which is -2 for an empty set tool.
Tool::Tool(const Tool& groupTool, const Tool& setTool, const std::string& name,
           const std::string& title, std::int32_t iconId, std::int32_t darkIconId,
           std::int32_t options)
    : data_(addTool(groupTool.isEmpty() ? newGroupOrSet : groupTool.toolNumber(),
                    groupTool.isEmpty() ? newGroupOrSet : setTool.toolNumber(), name, title, iconId,
                    darkIconId, options)) {}

Tool::Tool(std::shared_ptr<internal::ToolData> data) : data_(std::move(data)) {}
Tool::Tool(const Tool& other) = default;
Tool& Tool::operator=(const Tool& other) = default;
Tool::~Tool() = default;

// A copy goes empty without being touched when another copy is released, because unregisterTool
// sets the shared handle to 0.
bool Tool::isEmpty() const {
    return data_ == nullptr || data_->handle == 0;
}

std::int16_t Tool::toolNumber() const {
    if (isEmpty()) return newGroupOrSet;
    return internal::tools("Tool::toolNumber").toolNumber(data_->handle);
}

std::string Tool::name() const {
    return data_ ? data_->name : std::string();
}
std::string Tool::title() const {
    return data_ ? data_->title : std::string();
}

// The host removes the tool before unregisterTool clears the handle and the options dialog. Other
// copies keep the record but read as empty.
void Tool::release() {
    if (isEmpty()) return;
    internal::tools("Tool::release").removeTool(internal::pluginRef(), data_->handle);
    internal::unregisterTool(*data_);
    data_.reset();
}

// Each setter clones the callback into its slot of the shared record and replaces any earlier one.
// On a Tool with no record it does nothing.
#define TREVALE_TOOL_SETTER(setter, member)        \
    void Tool::setter(const Callback& callback) {  \
        if (data_) data_->member = keep(callback); \
    }
TREVALE_TOOL_SETTER(setSelectCallback, onSelect)
TREVALE_TOOL_SETTER(setReselectCallback, onReselect)
TREVALE_TOOL_SETTER(setDeselectCallback, onDeselect)
TREVALE_TOOL_SETTER(setTrackCursorCallback, onTrackCursor)
TREVALE_TOOL_SETTER(setMouseDownCallback, onMouseDown)
TREVALE_TOOL_SETTER(setMouseDragCallback, onMouseDrag)
TREVALE_TOOL_SETTER(setMouseUpCallback, onMouseUp)
#undef TREVALE_TOOL_SETTER

void Tool::setOptionsDialog(const ModalDialog& dialog) {
    if (data_) data_->optionsDialog = DialogAccess::data(dialog);
}

namespace {
// With no current document, this still returns a HitData of type none, art 0 and segment -1 rather
// than null. Hit kinds other than anchor and segment also map to none.
std::unique_ptr<HitData> hitAt(ArtboardPoint location, int request, double tolerance) {
    auto& documents = internal::documents("Tool::hitTest");
    const hostapi::DocumentHandle document = documents.currentDocument();
    if (document == 0) {
        return std::make_unique<HitData>(HitType::none, 0, std::int16_t{-1}, location);
    }
    const hostapi::HitResult hit =
        documents.hitTest(document, internal::toHost(location), request, tolerance);
    HitType type = HitType::none;
    if (hit.kind == hostapi::HitKind::anchor) type = HitType::anchorPoint;
    if (hit.kind == hostapi::HitKind::segment) type = HitType::segment;
    return std::make_unique<HitData>(type, hit.art, hit.segmentIndex,
                                     internal::fromHost(hit.point));
}
}  // namespace

// Every mouse-down appends a point until clearRecordedPoints runs, so index 0 is the first
// mouse-down since the last clear. An index outside the list, or an empty tool, gives null.
std::unique_ptr<HitData> Tool::hitTest(int recordedIndex, int request, double tolerance) const {
    if (isEmpty() || recordedIndex < 0 ||
        recordedIndex >= static_cast<int>(data_->recordedPoints.size())) {
        return nullptr;
    }
    return hitAt(data_->recordedPoints[static_cast<std::size_t>(recordedIndex)], request,
                 tolerance);
}

std::unique_ptr<HitData> Tool::hitTestAtCursor(int request, double tolerance) const {
    if (isEmpty()) return nullptr;
    return hitAt(cursorLocation(), request, tolerance);
}

// currentCursor is shared by all tools: it holds the cursor of the last tool message handled,
// whichever tool that message named.
ArtboardPoint Tool::cursorLocation() const {
    if (isEmpty()) return {};
    return internal::currentCursor();
}

void Tool::clearRecordedPoints() {
    if (data_) data_->recordedPoints.clear();
}

}  // namespace hdi::core
