#include "host/host_app.h"

#include <algorithm>

#include "host/failure.h"

namespace host {

HostApp::HostApp(HostOptions options)
    : options_(std::move(options)),
      preferences_(options_.profileDir),
      menus_(
          transcript_,
          MenuHooks{.moduleName = [this](hostapi::PluginRef plugin) -> std::optional<std::string> {
                        if (findModule(plugin) == nullptr) return std::nullopt;
                        return displayName(plugin);
                    },
                    .misuse = [this](const std::string& rule) { misuse(rule); }}) {}

HostApp::~HostApp() {
    inGesture_ = false;  // closing lets go of the mouse button
    try {
        shutDown();
    } catch (...) {
        // A failing module must not take the host down while it closes.
    }
    modules_.clear();
}

// --- Modules and their lifecycle -----------------------------------------------------------------

hostapi::PluginRef HostApp::loadModule(const std::filesystem::path& file) {
    LoadedModule loaded;
    loaded.module = Module::open(file);
    loaded.ref = nextRef_++;
    loaded.name = loaded.module->pluginName();
    transcript_.add("module " + loaded.module->pluginName() + " loaded from " +
                    loaded.module->fileName());
    modules_.push_back(std::move(loaded));
    return modules_.back().ref;
}

hostapi::PluginRef HostApp::loadLinkedModule(hostapi::PluginMainFunction entry,
                                             std::string pluginName) {
    LoadedModule loaded;
    loaded.module = Module::linked(entry, std::move(pluginName));
    loaded.ref = nextRef_++;
    loaded.name = loaded.module->pluginName();
    transcript_.add("module " + loaded.module->pluginName() + " linked in");
    modules_.push_back(std::move(loaded));
    return modules_.back().ref;
}

void HostApp::startUp() {
    std::vector<LoadedModule*> starting;
    for (auto& module : modules_) {
        if (!module.started) starting.push_back(&module);
    }
    for (LoadedModule* module : starting) {
        hostapi::InterfaceMessage message{{this, module->ref}, module->module->pluginName()};
        transcript_.add("start-up " + displayName(module->ref));
        module->started = true;
        send(*module, hostapi::callerInterface, hostapi::selectorStartup, &message);
    }
    for (LoadedModule* module : starting) {
        hostapi::NotifierMessage message{{this, module->ref}, hostapi::notifierAppStarted};
        transcript_.add("post-start-up " + displayName(module->ref));
        send(*module, hostapi::callerNotifier, hostapi::selectorNotify, &message);
    }
    started_ = true;
}

void HostApp::shutDown() {
    if (inGesture_) throw HostFailure("the host cannot quit while the mouse button is down");
    if (modules_.empty()) return;
    for (auto& module : modules_) {
        if (!module.started) continue;
        hostapi::NotifierMessage message{{this, module.ref}, hostapi::notifierAppShutdown};
        transcript_.add("pre-shut-down " + displayName(module.ref));
        send(module, hostapi::callerNotifier, hostapi::selectorNotify, &message);
    }
    std::optional<std::string> leftBehind;
    for (auto& module : modules_) {
        if (!module.started) continue;
        hostapi::InterfaceMessage message{{this, module.ref}, module.module->pluginName()};
        transcript_.add("shut-down " + displayName(module.ref));
        module.started = false;
        send(module, hostapi::callerInterface, hostapi::selectorShutdown, &message);
        for (const auto& tool : toolbox_.toolsOf(module.ref)) {
            if (!leftBehind) {
                leftBehind = displayName(module.ref) + " left the tool \"" + tool.definition.title +
                             "\" in the toolbox at shut-down";
            }
            toolbox_.remove(module.ref, tool.handle);
        }
    }
    for (auto& module : modules_) {
        transcript_.add("unload " + displayName(module.ref));
    }
    // The items of an unloaded module could reach nobody.
    for (const auto& module : modules_) menus_.forgetModule(module.ref);
    modules_.clear();  // dlclose: each module's static objects go now
    currentTool_ = 0;
    started_ = false;
    if (leftBehind) {
        transcript_.add("misuse: " + *leftBehind);
        throw HostFailure(*leftBehind);
    }
}

int HostApp::send(LoadedModule& module, const char* caller, const char* selector, void* message) {
    failure_.reset();
    lastStatus_ = module.module->call(caller, selector, message);
    if (failure_) {
        const std::string failure = *failure_;
        failure_.reset();
        throw HostFailure(failure);
    }
    if (lastStatus_ == hostapi::statusGeneralError) {
        transcript_.add(displayName(module.ref) + " reported an error for " + caller + " / " +
                        selector);
    }
    return lastStatus_;
}

HostApp::LoadedModule& HostApp::moduleOf(std::string_view op, hostapi::PluginRef plugin) {
    for (auto& module : modules_) {
        if (module.ref == plugin) return module;
    }
    misuse(std::string(op) + ": the module reference " + std::to_string(plugin) +
           " names no loaded module");
}

const HostApp::LoadedModule* HostApp::findModule(hostapi::PluginRef plugin) const {
    for (const auto& module : modules_) {
        if (module.ref == plugin) return &module;
    }
    return nullptr;
}

const std::string* HostApp::pluginNameOf(hostapi::PluginRef plugin) const {
    const LoadedModule* module = findModule(plugin);
    return module != nullptr ? &module->name : nullptr;
}

std::string HostApp::displayName(hostapi::PluginRef plugin) const {
    const LoadedModule* module = findModule(plugin);
    if (module == nullptr) return "module " + std::to_string(plugin);
    // Two copies of one module go by one name; the file tells them apart.
    return module->name + " (" + module->module->fileName() + ")";
}

void HostApp::misuse(const std::string& rule) const {
    if (!failure_) failure_ = rule;
    const_cast<Transcript&>(transcript_).add("misuse: " + rule);
    throw hostapi::Misuse(rule);
}

template <typename Call>
auto HostApp::checked(Call&& call) const -> decltype(call()) {
    try {
        return call();
    } catch (const hostapi::Misuse& broken) {
        misuse(broken.what());
    }
}

// --- Tool events --------------------------------------------------------------------------------

void HostApp::selectTool(const std::string& title) {
    if (inGesture_) {
        throw HostFailure("the tool \"" + title +
                          "\" cannot be chosen while the mouse button is down");
    }
    const ToolEntry* tool = toolbox_.findByTitle(title);
    if (tool == nullptr) throw HostFailure("the toolbox has no tool \"" + title + "\"");
    const bool again = tool->handle == currentTool_;
    if (!again && currentTool_ != 0) {
        sendToolEvent(hostapi::selectorDeselect, {});
    }
    currentTool_ = tool->handle;
    transcript_.add("tool " + title);
    sendToolEvent(again ? hostapi::selectorReselect : hostapi::selectorSelect, {});
}

void HostApp::trackCursor(hostapi::Point location) {
    sendToolEvent(hostapi::selectorTrackCursor, location);
}

hostapi::DocumentHandle HostApp::newDocument(double width, double height) {
    if (inGesture_) throw HostFailure("a document cannot be opened while the mouse button is down");
    return documents_.newDocument(width, height);
}

void HostApp::mouseDown(hostapi::Point location) {
    if (inGesture_) throw HostFailure("mouse down while the mouse button is already down");
    if (currentTool_ == 0) throw HostFailure("no tool is selected");
    // The gesture's journal: what a module changes at mouse-down stays (only drag events make
    // previews), so it starts paused.
    documents_.stopRecording();
    documents_.startRecording();
    documents_.pauseRecording();
    inGesture_ = true;
    sendToolEvent(hostapi::selectorMouseDown, location);
}

void HostApp::mouseDrag(hostapi::Point location) {
    if (!inGesture_) throw HostFailure("mouse drag without the mouse button down");
    // Recorded while the module handles this event only: what the user changes before the next
    // one is not the module's, and its undo leaves it.
    documents_.resumeRecording();
    try {
        sendToolEvent(hostapi::selectorMouseDrag, location);
    } catch (...) {
        documents_.pauseRecording();
        throw;
    }
    documents_.pauseRecording();
}

void HostApp::mouseUp(hostapi::Point location) {
    if (!inGesture_) throw HostFailure("mouse up without the mouse button down");
    // The gesture lasts while the module handles its mouse-up: it may still ask for the undo.
    documents_.resumeRecording();
    try {
        sendToolEvent(hostapi::selectorMouseUp, location);
    } catch (...) {
        inGesture_ = false;
        documents_.stopRecording();
        throw;
    }
    inGesture_ = false;
    documents_.stopRecording();  // the gesture's result stays
}

void HostApp::sendToolEvent(const char* selector, hostapi::Point location) {
    if (currentTool_ == 0) throw HostFailure("no tool is selected");
    const ToolEntry& tool = toolbox_.get(selector, currentTool_);
    hostapi::ToolMessage message;
    message.header = {this, tool.plugin};
    message.tool = tool.handle;
    message.document = documents_.currentDocument();
    message.cursor = location;
    message.modifiers = modifiers_;
    send(moduleOf(selector, tool.plugin), hostapi::callerTool, selector, &message);
}

void HostApp::undoPreviousToolEvent(hostapi::PluginRef plugin) {
    if (!inGesture_) {
        misuse("undoPreviousToolEvent: " + displayName(plugin) +
               " asked to undo a tool event outside a mouse gesture");
    }
    // What the module changed while it handled the drag events since its last request goes (the
    // kit asks at every delivered drag but the first, so that is the previous drag's preview; a
    // drag the kit does not deliver changes nothing). What the user changed between the events
    // stays, and so does what the module changed at mouse-down, whether or not a drag came
    // between: the line tool turns a clicked path around then, for the mouse-up to build on.
    documents_.rollBack();
}

void HostApp::setCursor(hostapi::PluginRef, int cursorId) {
    cursor_ = cursorId;
}

// --- Menus
// -----------------------------------------------------------------------------------------

void HostApp::chooseMenuItem(const std::string& groupName, const std::string& itemText) {
    const std::string named = "\"" + groupName + "\" > \"" + itemText + "\"";
    if (inGesture_) {
        throw HostFailure("the menu item " + named +
                          " cannot be chosen while the mouse button is down");
    }
    const MenuItemEntry* item = menus_.findItem(groupName, itemText);
    if (item == nullptr) throw HostFailure("the menus have no item " + named);
    if (item->opens != 0) throw HostFailure("the menu item " + named + " opens a submenu");
    transcript_.add("menu " + named);
    hostapi::MenuMessage message{{this, item->owner}, item->handle};
    LoadedModule& module = moduleOf(hostapi::selectorGoMenuItem, item->owner);
    if (send(module, hostapi::callerMenu, hostapi::selectorGoMenuItem, &message) ==
        hostapi::statusUnhandled) {
        transcript_.add(displayName(module.ref) + " did not handle the menu item " + named);
    }
}

void HostApp::listMenus() {
    transcript_.add("menus:");
    for (auto& line : menus_.describe()) transcript_.add("  " + line);
}

// --- Application ---------------------------------------------------------------------------------

void HostApp::setPluginName(hostapi::PluginRef plugin, const std::string& name) {
    LoadedModule& module = moduleOf("setPluginName", plugin);
    module.name = name;
    transcript_.add("module " + module.module->pluginName() + " calls itself " + name);
}

std::string HostApp::profileFolder() const {
    // A real user's folder exists before any program asks for it.
    std::error_code ignored;
    std::filesystem::create_directories(options_.profileDir, ignored);
    return options_.profileDir.string();
}

bool HostApp::getIntegerPreference(const std::string& prefix, const std::string& key,
                                   std::int32_t& value) {
    const auto stored = preferences_.get(prefix, key);
    if (!stored) return false;
    value = *stored;
    return true;
}

bool HostApp::putIntegerPreference(const std::string& prefix, const std::string& key,
                                   std::int32_t value) {
    const bool kept = preferences_.put(prefix, key, value);
    transcript_.add("preference " + prefix + " " + key + " = " + std::to_string(value) +
                    (kept ? "" : " (not kept)"));
    return kept;
}

void HostApp::showAlert(hostapi::PluginRef plugin, const std::string& message) {
    ui_.showAlert(displayName(plugin), message);
}

int HostApp::askQuestion(hostapi::PluginRef plugin, const std::string& message,
                         const std::string& first, const std::string& second) {
    try {
        return ui_.askQuestion(displayName(plugin), message, first, second);
    } catch (const HostFailure& unprepared) {
        if (!failure_) failure_ = unprepared.what();
        throw hostapi::Misuse(unprepared.what());
    }
}

hostapi::ToolHandle HostApp::addTool(hostapi::PluginRef plugin,
                                     const hostapi::ToolDefinition& definition) {
    moduleOf("addTool", plugin);
    const ToolEntry& tool =
        checked([&]() -> const ToolEntry& { return toolbox_.add(plugin, definition); });
    transcript_.add(
        "tool added: \"" + definition.title + "\" as \"" + definition.uniqueName + "\", number " +
        std::to_string(tool.number) + ", group " + std::to_string(tool.group) + ", set " +
        std::to_string(tool.set) + ", icons " + std::to_string(definition.iconId) + "/" +
        std::to_string(definition.darkIconId) + ", options " + std::to_string(definition.options));
    return tool.handle;
}

std::int16_t HostApp::toolNumber(hostapi::ToolHandle tool) const {
    return checked([&] { return toolbox_.get("toolNumber", tool).number; });
}

void HostApp::removeTool(hostapi::PluginRef plugin, hostapi::ToolHandle tool) {
    const std::string title =
        checked([&] { return toolbox_.get("removeTool", tool).definition.title; });
    checked([&] { toolbox_.remove(plugin, tool); });
    if (currentTool_ == tool) currentTool_ = 0;
    transcript_.add("tool removed: \"" + title + "\"");
}

// --- Documents, art and paths --------------------------------------------------------------------
// The document model does the work; misuse stops the session.

hostapi::DocumentHandle HostApp::currentDocument() const {
    return documents_.currentDocument();
}
int HostApp::documentCount() const {
    return documents_.documentCount();
}
double HostApp::viewZoom(hostapi::DocumentHandle document) const {
    return checked([&] { return documents_.viewZoom(document); });
}
hostapi::ArtHandle HostApp::currentLayerGroup(hostapi::DocumentHandle document) const {
    return checked([&] { return documents_.currentLayerGroup(document); });
}
void HostApp::deselectAll(hostapi::DocumentHandle document) {
    checked([&] { documents_.deselectAll(document); });
}
bool HostApp::hasSelectedArt(hostapi::DocumentHandle document) const {
    return checked([&] { return documents_.hasSelectedArt(document); });
}
std::vector<hostapi::ArtHandle> HostApp::selectedArt(hostapi::DocumentHandle document) const {
    return checked([&] { return documents_.selectedArt(document); });
}
hostapi::HitResult HostApp::hitTest(hostapi::DocumentHandle document, hostapi::Point location,
                                    int request, double tolerancePixels) const {
    return checked(
        [&] { return documents_.hitTest(document, location, request, tolerancePixels); });
}
hostapi::ArtHandle HostApp::newArt(hostapi::ArtKind kind, hostapi::PaintOrder order,
                                   hostapi::ArtHandle reference) {
    return checked([&] { return documents_.newArt(kind, order, reference); });
}
hostapi::ArtHandle HostApp::newPath(hostapi::DocumentHandle document,
                                    const std::vector<hostapi::SegPoint>& points) {
    return checked([&] { return documents_.newPath(document, points); });
}
void HostApp::disposeArt(hostapi::ArtHandle art) {
    checked([&] { documents_.disposeArt(art); });
}
bool HostApp::artExists(hostapi::ArtHandle art) const {
    return documents_.artExists(art);
}
hostapi::ArtKind HostApp::artKind(hostapi::ArtHandle art) const {
    return checked([&] { return documents_.artKind(art); });
}
void HostApp::selectArt(hostapi::ArtHandle art, bool selected) {
    checked([&] { documents_.selectArt(art, selected); });
}
bool HostApp::isArtSelected(hostapi::ArtHandle art) const {
    return checked([&] { return documents_.isArtSelected(art); });
}
void HostApp::translateArt(hostapi::ArtHandle art, double dx, double dy) {
    checked([&] { documents_.translateArt(art, dx, dy); });
}
void HostApp::reorderArt(hostapi::ArtHandle art, hostapi::PaintOrder order,
                         hostapi::ArtHandle reference) {
    checked([&] { documents_.reorderArt(art, order, reference); });
}
std::int16_t HostApp::segmentCount(hostapi::ArtHandle path) const {
    return checked([&] { return documents_.segmentCount(path); });
}
std::vector<hostapi::SegPoint> HostApp::segments(hostapi::ArtHandle path, std::int16_t first,
                                                 std::int16_t count) const {
    return checked([&] { return documents_.segments(path, first, count); });
}
void HostApp::setSegments(hostapi::ArtHandle path, std::int16_t first,
                          const std::vector<hostapi::SegPoint>& points) {
    checked([&] { documents_.setSegments(path, first, points); });
}
void HostApp::setSegmentCount(hostapi::ArtHandle path, std::int16_t count) {
    checked([&] { documents_.setSegmentCount(path, count); });
}
void HostApp::deleteSegments(hostapi::ArtHandle path, std::int16_t first, std::int16_t count) {
    checked([&] { documents_.deleteSegments(path, first, count); });
}
bool HostApp::isClosed(hostapi::ArtHandle path) const {
    return checked([&] { return documents_.isClosed(path); });
}
void HostApp::setClosed(hostapi::ArtHandle path, bool closed) {
    checked([&] { documents_.setClosed(path, closed); });
}
void HostApp::reversePath(hostapi::ArtHandle path) {
    checked([&] { documents_.reversePath(path); });
}
hostapi::PathStyle HostApp::pathStyle(hostapi::ArtHandle path) const {
    return checked([&] { return documents_.pathStyle(path); });
}
void HostApp::setPathStyle(hostapi::ArtHandle path, const hostapi::PathStyle& style) {
    checked([&] { documents_.setPathStyle(path, style); });
}
int HostApp::segmentSelection(hostapi::ArtHandle path, std::int16_t index) const {
    return checked([&] { return documents_.segmentSelection(path, index); });
}
std::vector<hostapi::SegPoint> HostApp::selectedSegments(hostapi::ArtHandle path) const {
    return checked([&] { return documents_.selectedSegments(path); });
}
void HostApp::setSelectedSegments(hostapi::ArtHandle path,
                                  const std::vector<hostapi::SegPoint>& points) {
    checked([&] { documents_.setSelectedSegments(path, points); });
}
bool HostApp::allSegmentsSelected(hostapi::ArtHandle path) const {
    return checked([&] { return documents_.allSegmentsSelected(path); });
}

}  // namespace host
