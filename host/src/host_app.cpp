/*
 * Drives plug-in modules: loads them, sends their start-up, post-start-up and shut-down messages,
 * and turns tool, menu and mouse events into calls into module code. Every call into a module goes
 * through send, which watches for misuse reported during the call and turns it into a HostFailure.
 * Each suite the modules see points at the object that keeps its data. A mouse gesture frames the
 * document journal: mouseDown starts a paused recording, each drag resumes it only while the
 * module handles that event, and mouseUp stops it. startUp runs startUpModules before postStartUp,
 * and shutDown notifies every started module before shutting any down, then unloads them all.
 */
#include "host/host_app.h"

#include <algorithm>

#include "host/dialog_script.h"
#include "host/failure.h"
#include "misuse.h"

namespace host {

// Gives no name for a reference that matches no loaded module, such as one addOtherPluginMenu
// hands out.
HostApp::HostApp(HostOptions options)
    : options_(std::move(options)),
      preferences_(options_.profileDir, &transcript_),
      menus_(
          transcript_,
          MenuHooks{.moduleName = [this](hostapi::PluginRef plugin) -> std::optional<std::string> {
              if (findModule(plugin) == nullptr) return std::nullopt;
              return displayName(plugin);
          }}) {
    // Each suite is handed out by the object that keeps its data.
    suites_.application = this;
    suites_.preferences = &preferences_;
    suites_.userInterface = &ui_;
    suites_.tools = &toolbox_;
    suites_.documents = &documentCalls_;
    // One object serves both the art and path suites, while document calls go to a separate
    // object.
    suites_.art = &documents_;
    suites_.paths = &documents_;
    suites_.mainThreadQueue = &queue_;
    suites_.web = &web_;
    suites_.pluginMessages = &pluginMessages_;
    suites_.dialogs = &dialogs_;
    suites_.menus = &menus_;
}

HostApp::~HostApp() {
    // Released first, since shutDown refuses to run while the button is down.
    toolbox_.setButtonDown(false);  // closing lets go of the mouse button
    try {
        shutDown();
    } catch (...) {
        // A failing module must not take the host down while it closes.
    }
    // Modules are dropped even if shutDown threw part way.
    modules_.clear();
}

// --- Modules and their lifecycle -----------------------------------------------------------------

hostapi::PluginRef HostApp::loadModule(const std::filesystem::path& file) {
    LoadedModule loaded;
    loaded.module = Module::open(file);
    // References only grow, and addOtherPluginMenu draws from the same counter, so no two
    // references ever collide.
    loaded.ref = nextRef_++;
    // The name starts as the module's own and setPluginName may replace it; the transcript below
    // still uses the module's own name.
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
    startUpModules();
    postStartUp();
}

void HostApp::startUpModules() {
    std::vector<LoadedModule*> starting;
    for (auto& module : modules_) {
        // Only modules not started yet are collected, so calling startUp again after loading more
        // modules starts just the new ones.
        if (!module.started) starting.push_back(&module);
    }
    for (LoadedModule* module : starting) {
        hostapi::InterfaceMessage message{headerFor(module->ref), module->module->pluginName()};
        transcript_.add("start-up " + displayName(module->ref));
        // Both flags are set before the call, so a module that fails during start-up still counts
        // as started and still gets shut down.
        module->started = true;
        module->awaitsPostStartUp = true;
        send(*module, hostapi::callerInterface, hostapi::selectorStartup, &message);
    }
    started_ = true;
}

std::size_t HostApp::postStartUp() {
    std::vector<LoadedModule*> starting;
    for (auto& module : modules_) {
        // Only modules that started and have not yet been told; the count returned is 0 when none
        // were waiting.
        if (module.started && module.awaitsPostStartUp) starting.push_back(&module);
    }
    for (LoadedModule* module : starting) {
        hostapi::NotifierMessage message{headerFor(module->ref), hostapi::notifierAppStarted};
        transcript_.add("post-start-up " + displayName(module->ref));
        module->awaitsPostStartUp = false;
        send(*module, hostapi::callerNotifier, hostapi::selectorNotify, &message);
    }
    return starting.size();
}

void HostApp::shutDown() {
    // Refused before any module hears anything.
    if (toolbox_.buttonDown())
        throw HostFailure("the host cannot quit while the mouse button is down");
    if (modules_.empty()) return;
    // First pass: every started module gets the shut-down notice before any module is shut down.
    for (auto& module : modules_) {
        if (!module.started) continue;
        hostapi::NotifierMessage message{headerFor(module.ref), hostapi::notifierAppShutdown};
        transcript_.add("pre-shut-down " + displayName(module.ref));
        send(module, hostapi::callerNotifier, hostapi::selectorNotify, &message);
        // A module destroys its dialog windows here: those it keeps until shut-down are named.
        const std::vector<std::string> windows = dialogs_.windowsOf(module.ref);
        if (!windows.empty()) {
            std::string kept = displayName(module.ref) + " keeps dialog windows:";
            for (const std::string& title : windows) kept += " " + inQuotes(title);
            transcript_.add(kept);
        }
    }
    std::optional<std::string> leftBehind;
    for (auto& module : modules_) {
        if (!module.started) continue;
        hostapi::InterfaceMessage message{headerFor(module.ref), module.module->pluginName()};
        transcript_.add("shut-down " + displayName(module.ref));
        // Cleared before the call, so this module is not shut down again later.
        module.started = false;
        send(module, hostapi::callerInterface, hostapi::selectorShutdown, &message);
        // All three problems are checked for each module, but only the first one found is kept to
        // report.
        if (const auto blocks = pluginMessages_.dropBlocksOf(module.ref);
            blocks != 0 && !leftBehind) {
            leftBehind = displayName(module.ref) + " left " + std::to_string(blocks) +
                         " memory block(s) unfreed at shut-down";
        }
        for (const auto& tool : toolbox_.toolsOf(module.ref)) {
            if (!leftBehind) {
                leftBehind = displayName(module.ref) + " left the tool \"" + tool.definition.title +
                             "\" in the toolbox at shut-down";
            }
            // Each leftover tool is discarded even after a problem has been recorded.
            toolbox_.discard(tool.handle);
        }
    }
    // This pass covers every loaded module, started or not.
    for (auto& module : modules_) {
        // Work a module's threads posted must never run, nor be destroyed, once its code is gone.
        queue_.withdrawAll(module.ref);
        transcript_.add("unload " + displayName(module.ref));
        dialogs_.forgetModule(module.ref);  // its windows go with it
    }
    // The items of an unloaded module could reach nobody.
    for (const auto& module : modules_) menus_.forgetModule(module.ref);
    modules_.clear();  // dlclose: each module's static objects go now
    // No tool stays current once its module is gone.
    toolbox_.setCurrentTool(0);
    started_ = false;
    // The failure is raised only after every module is unloaded, so the host is left empty either
    // way.
    if (leftBehind) {
        transcript_.add("misuse: " + *leftBehind);
        throw HostFailure(*leftBehind);
    }
}

int HostApp::send(LoadedModule& module, const char* caller, const char* selector, void* message) {
    std::optional<std::string> failure;
    {
        // The watch covers only the call itself and ends before any failure is thrown.
        detail::MisuseWatch watch(transcript_);
        lastStatus_ = module.module->call(caller, selector, message);
        failure = watch.failure();
    }
    if (failure) throw HostFailure(*failure);
    // A general error is only logged; the status is still returned to the caller.
    if (lastStatus_ == hostapi::statusGeneralError) {
        transcript_.add(displayName(module.ref) + " reported an error for " + caller + " / " +
                        selector);
    }
    return lastStatus_;
}

HostApp::LoadedModule& HostApp::moduleOf(std::string_view op, hostapi::PluginRef plugin) {
    for (auto& module : modules_) {
        // A linear search by reference; an unknown reference is reported as misuse under the given
        // operation name.
        if (module.ref == plugin) return module;
    }
    detail::reportMisuse(
        op, "the module reference " + std::to_string(plugin) + " names no loaded module");
}

const HostApp::LoadedModule* HostApp::findModule(hostapi::PluginRef plugin) const {
    for (const auto& module : modules_) {
        if (module.ref == plugin) return &module;
    }
    return nullptr;
}

bool HostApp::isLoaded(hostapi::PluginRef plugin) const {
    return findModule(plugin) != nullptr;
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

std::filesystem::path HostApp::resourceFolder(hostapi::PluginRef plugin) const {
    const LoadedModule* module = findModule(plugin);
    // An unknown reference gives an empty path.
    return module != nullptr ? module->module->folder() : std::filesystem::path();
}

// --- Tool events --------------------------------------------------------------------------------

void HostApp::selectTool(const std::string& title) {
    if (toolbox_.buttonDown()) {
        throw HostFailure("the tool \"" + title +
                          "\" cannot be chosen while the mouse button is down");
    }
    const ToolEntry* tool = toolbox_.findByTitle(title);
    if (tool == nullptr) throw HostFailure("the toolbox has no tool \"" + title + "\"");
    const hostapi::ToolHandle chosen = tool->handle;
    // Choosing the current tool again sends reselect, with no deselect first.
    const bool again = chosen == toolbox_.currentTool();
    if (!again && toolbox_.currentTool() != 0) {
        // Sent while the old tool is still current, so it reaches the tool being left.
        sendToolEvent(hostapi::selectorDeselect, {});
    }
    toolbox_.setCurrentTool(chosen);
    transcript_.add("tool " + title);
    sendToolEvent(again ? hostapi::selectorReselect : hostapi::selectorSelect, {});
}

void HostApp::doubleClickTool(const std::string& title) {
    if (toolbox_.buttonDown()) {
        throw HostFailure("the options of the tool \"" + title +
                          "\" cannot be opened while the mouse button is down");
    }
    const ToolEntry* tool = toolbox_.findByTitle(title);
    if (tool == nullptr) throw HostFailure("the toolbox has no tool \"" + title + "\"");
    transcript_.add("tool options " + title);
    hostapi::ToolMessage message;
    message.header = headerFor(tool->plugin);
    message.tool = tool->handle;
    message.document = documents_.currentDocument();
    message.modifiers = toolbox_.modifierKeys();
    const int status = send(moduleOf(hostapi::selectorEditOptions, tool->plugin),
                            hostapi::callerTool, hostapi::selectorEditOptions, &message);
    // An unhandled status means the tool offers no options, which is logged rather than treated as
    // a failure.
    if (status == hostapi::statusUnhandled) {
        transcript_.add("the tool \"" + title + "\" has no options");
    }
}

void HostApp::trackCursor(hostapi::Point location) {
    sendToolEvent(hostapi::selectorTrackCursor, location);
}

hostapi::DocumentHandle HostApp::newDocument(double width, double height) {
    if (toolbox_.buttonDown())
        throw HostFailure("a document cannot be opened while the mouse button is down");
    return documents_.newDocument(width, height);
}

void HostApp::mouseDown(hostapi::Point location) {
    if (toolbox_.buttonDown()) {
        throw HostFailure("mouse down while the mouse button is already down");
    }
    if (toolbox_.currentTool() == 0) throw HostFailure("no tool is selected");
    // The gesture's journal: what a module changes at mouse-down stays (only drag events make
    // previews), so it starts paused.
    documents_.stopRecording();
    documents_.startRecording();
    documents_.pauseRecording();
    toolbox_.setButtonDown(true);
    sendToolEvent(hostapi::selectorMouseDown, location);
}

void HostApp::mouseDrag(hostapi::Point location) {
    if (!toolbox_.buttonDown()) throw HostFailure("mouse drag without the mouse button down");
    // Recorded while the module handles this event only: what the user changes before the next
    // one is not the module's, and its undo leaves it.
    documents_.resumeRecording();
    try {
        sendToolEvent(hostapi::selectorMouseDrag, location);
    } catch (...) {
        // Paused on failure too, so a throwing module does not leave the journal recording between
        // events.
        documents_.pauseRecording();
        throw;
    }
    documents_.pauseRecording();
}

void HostApp::mouseUp(hostapi::Point location) {
    if (!toolbox_.buttonDown()) throw HostFailure("mouse up without the mouse button down");
    // The gesture lasts while the module handles its mouse-up: it may still ask for the undo.
    documents_.resumeRecording();
    try {
        sendToolEvent(hostapi::selectorMouseUp, location);
    } catch (...) {
        // On failure the button is released and the recording ended, just as on success.
        toolbox_.setButtonDown(false);
        documents_.stopRecording();
        throw;
    }
    toolbox_.setButtonDown(false);
    documents_.stopRecording();  // the gesture's result stays
}

void HostApp::sendToolEvent(const char* selector, hostapi::Point location) {
    if (toolbox_.currentTool() == 0) throw HostFailure("no tool is selected");
    // The selector serves as the operation name if the current tool cannot be found.
    const ToolEntry& tool = toolbox_.get(selector, toolbox_.currentTool());
    hostapi::ToolMessage message;
    message.header = headerFor(tool.plugin);
    message.tool = tool.handle;
    message.document = documents_.currentDocument();
    message.cursor = location;
    message.modifiers = toolbox_.modifierKeys();
    send(moduleOf(selector, tool.plugin), hostapi::callerTool, selector, &message);
}

// --- Menus
// -----------------------------------------------------------------------------------------

void HostApp::chooseMenuItem(const std::string& groupName, const std::string& itemText) {
    const std::string named = "\"" + groupName + "\" > \"" + itemText + "\"";
    if (toolbox_.buttonDown()) {
        throw HostFailure("the menu item " + named +
                          " cannot be chosen while the mouse button is down");
    }
    const MenuItemEntry* item = menus_.findItem(groupName, itemText);
    if (item == nullptr) throw HostFailure("the menus have no item " + named);
    // An item that opens a submenu cannot be chosen itself.
    if (item->opens != 0) throw HostFailure("the menu item " + named + " opens a submenu");
    transcript_.add("menu " + named);
    hostapi::MenuMessage message{headerFor(item->owner), item->handle};
    LoadedModule& module = moduleOf(hostapi::selectorGoMenuItem, item->owner);
    if (send(module, hostapi::callerMenu, hostapi::selectorGoMenuItem, &message) ==
        hostapi::statusUnhandled) {
        transcript_.add(displayName(module.ref) + " did not handle the menu item " + named);
    }
}

void HostApp::addOtherPluginMenu(int hostGroupCode, const std::string& title) {
    // Another plug-in is another plug-in reference, never one of a module's.
    if (menus_.addOtherPluginGroup(nextRef_++, hostGroupCode, title) == 0) {
        throw HostFailure("the host has no menu group of code " + std::to_string(hostGroupCode));
    }
}

void HostApp::listMenus() {
    transcript_.add("menus:");
    for (auto& line : menus_.describe()) transcript_.add("  " + line);
}

// --- Application ---------------------------------------------------------------------------------

void HostApp::setPluginName(hostapi::PluginRef plugin, const std::string& name) {
    LoadedModule& module = moduleOf("ApplicationSuite::setPluginName", plugin);
    module.name = name;
    transcript_.add("module " + module.module->pluginName() + " calls itself " + name);
}

std::string HostApp::profileFolder() const {
    // A real user's folder exists before any program asks for it.
    std::error_code ignored;
    // Errors are ignored; the folder's path is returned whether or not it could be made.
    std::filesystem::create_directories(options_.profileDir, ignored);
    return options_.profileDir.string();
}

void HostApp::setToday(std::string date) {
    options_.today = std::move(date);
    // An empty date stands for the system's date.
    transcript_.add("today is " + (options_.today.empty() ? "the system's date" : options_.today));
}

void HostApp::log(hostapi::PluginRef plugin, const std::string& text) {
    // Unlike displayName alone, moduleOf reports an unknown reference as misuse.
    transcript_.add(displayName(moduleOf("ApplicationSuite::log", plugin).ref) + " logs: " + text);
}

}  // namespace host
