// The stand-in host application: keeps documents, the toolbox and preferences, loads modules and
// sends them the host's messages, answers dialogs from the session, and checks what a module does
// with it. Every check that fires stops the session with a HostFailure naming the rule.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/app_preferences_store.h"
#include "host/dialogs.h"
#include "host/document_calls.h"
#include "host/documents.h"
#include "host/main_thread_queue.h"
#include "host/menus.h"
#include "host/module.h"
#include "host/module_directory.h"
#include "host/plugin_messages.h"
#include "host/toolbox.h"
#include "host/transcript.h"
#include "host/ui_agent.h"
#include "host/web.h"
#include "hostapi/messages.h"
#include "hostapi/suites.h"

namespace host {

struct HostOptions {
    std::filesystem::path profileDir;  // where application preferences are kept
    int majorVersion = 23;
    WebSettings web = {};    // where web requests go, and whom they trust
    std::string today = {};  // "YYYY-MM-DD" the modules are told today is; empty: the system's date
};

// The host's own suites live with their data: the toolbox (toolbox.cpp), the documents with their
// art and paths (documents.cpp, paths.cpp, selection.cpp, hit_test.cpp), the application
// preferences (app_preferences_store.cpp) and the user-interface agent (ui_agent.cpp). The
// application suite is the host itself (host_app.cpp): it knows the modules and the profile.
class HostApp final : public hostapi::ApplicationSuite, private ModuleDirectory {
  public:
    explicit HostApp(HostOptions options);
    // Shuts down and unloads whatever is still loaded.
    ~HostApp() override;
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    // --- What the host's user (a session or a test) does -----------------------------------------
    void setMajorVersion(int version) { options_.majorVersion = version; }
    // Every dialog shown from now on is also written there as an SVG picture; empty: none.
    void setDialogsFolder(std::filesystem::path folder) {
        dialogs_.setPictureFolder(std::move(folder));
    }
    hostapi::PluginRef loadModule(const std::filesystem::path& file);
    hostapi::PluginRef loadLinkedModule(hostapi::PluginMainFunction entry, std::string pluginName);
    // Start-up to every module not yet started, then the application-started notifier to each.
    void startUp();
    // The same in two steps, so that the user can act in between: start-up only, and then the
    // application-started notifier to every module started since the last one (returns how many).
    void startUpModules();
    std::size_t postStartUp();
    // The shut-down notifier to every started module, then shut-down, then unload every module.
    // Not while the mouse button is down (HostFailure).
    void shutDown();
    bool started() const { return started_; }
    // One turn of the host's loop: runs the work that modules' threads have posted by now.
    // Returns how many pieces ran.
    std::size_t pumpMainThreadQueue();
    // Turns the loop until no module has work pending, or the time is up; false when work is
    // still pending then.
    bool waitForPendingWork(std::chrono::milliseconds limit);

    // While the mouse button is down the user cannot choose a tool, open a document or quit
    // (shutDown): each throws HostFailure.
    void selectTool(const std::string& title);
    // The user double-clicks a tool's icon: its module shows the tool's options. Not while the
    // mouse button is down.
    void doubleClickTool(const std::string& title);
    hostapi::DocumentHandle newDocument(double width, double height);
    bool mouseButtonDown() const { return toolbox_.buttonDown(); }
    void holdKeys(std::uint32_t modifiers) { toolbox_.holdKeys(modifiers); }
    void releaseKeys(std::uint32_t modifiers) { toolbox_.releaseKeys(modifiers); }
    void trackCursor(hostapi::Point location);
    void mouseDown(hostapi::Point location);
    void mouseDrag(hostapi::Point location);
    void mouseUp(hostapi::Point location);
    // Chooses the item of that text in a menu group of that name (a submenu's name is its
    // title): its module is sent the menu message. HostFailure when no such item exists, when it
    // opens a submenu, or while the mouse button is down.
    void chooseMenuItem(const std::string& groupName, const std::string& itemText);
    // Writes the menus into the transcript, one group or item a line.
    void listMenus();
    // Another plug-in, not one of our modules, has made a menu group: a submenu with that title
    // in the host group of that code, or with code 0 a top-level group of that name. HostFailure
    // for a code the host has no group of.
    void addOtherPluginMenu(int hostGroupCode, const std::string& title);

    // The companion CAD plug-in and the host's plug-in messages, as the session sets them. The
    // companion is absent until loaded; loaded, it answers every request as valid with version
    // 12.0.0 and the isometric view (Z 30, X 30) until told otherwise. It may be loaded under both
    // of its names at once; companion() is the one loaded last (HostFailure when none is).
    void loadCompanion(const std::string& name);
    void unloadCompanion();
    Companion& companion() { return pluginMessages_.companion(); }
    // Each fails for every message, or only for the companion's one request named.
    void setBlockAllocationFails(bool fails, std::optional<CompanionRequest> only = std::nullopt);
    void setPrepareMessageFails(bool fails, std::optional<CompanionRequest> only = std::nullopt);
    void setReleaseMessageFails(bool fails, std::optional<CompanionRequest> only = std::nullopt);
    // The host error sendMessage returns, undelivered; hostapi::messageDelivered to deliver.
    void setSendMessageError(int error, std::optional<CompanionRequest> only = std::nullopt);
    std::size_t memoryBlocksHeld() const { return pluginMessages_.blocksHeld(); }

    Documents& documents() { return documents_; }
    const Documents& documents() const { return documents_; }
    const Toolbox& toolbox() const { return toolbox_; }
    const Menus& menuList() const { return menus_; }
    UiAgent& ui() { return ui_; }
    MainThreadQueue& queue() { return queue_; }
    Web& web() { return web_; }
    PluginMessages& pluginMessages() { return pluginMessages_; }
    Dialogs& dialogs() { return dialogs_; }
    Menus& menus() { return menus_; }
    AppPreferencesStore& preferences() { return preferences_; }
    const Transcript& transcriptLog() const { return transcript_; }
    const std::vector<std::string>& transcript() const { return transcript_.lines(); }
    int currentCursor() const { return toolbox_.cursor(); }
    const std::string* pluginNameOf(hostapi::PluginRef plugin) const;
    // Status each module last answered, for tests of the module boundary.
    int lastStatus() const { return lastStatus_; }
    // The table of suites every message carries.
    const hostapi::Suites& suites() const { return suites_; }

    // --- hostapi::ApplicationSuite ---------------------------------------------------------------
    int majorVersion() const override { return options_.majorVersion; }
    int bitness() const override { return 64; }
    void setPluginName(hostapi::PluginRef plugin, const std::string& name) override;
    std::string profileFolder() const override;
    std::string today() const override { return options_.today; }
    // From now on the modules' today is this date ("YYYY-MM-DD"); empty for the system's.
    void setToday(std::string date);
    void log(hostapi::PluginRef plugin, const std::string& text) override;

  private:
    struct LoadedModule {
        hostapi::PluginRef ref = 0;
        std::unique_ptr<Module> module;
        std::string name;  // what the module calls itself, once it has said
        bool started = false;
        bool awaitsPostStartUp = false;  // started, not yet told that the application started
    };

    // ModuleDirectory
    bool isLoaded(hostapi::PluginRef plugin) const override;
    std::string displayName(hostapi::PluginRef plugin) const override;
    std::filesystem::path resourceFolder(hostapi::PluginRef plugin) const;

    LoadedModule& moduleOf(std::string_view op, hostapi::PluginRef plugin);
    const LoadedModule* findModule(hostapi::PluginRef plugin) const;
    // Calls the module with the host watching for misuse; a misuse, or a question the session did
    // not prepare for, stops the session (HostFailure) once the module has returned.
    int send(LoadedModule& module, const char* caller, const char* selector, void* message);
    void sendToolEvent(const char* selector, hostapi::Point location);
    hostapi::MessageHeader headerFor(hostapi::PluginRef plugin) const { return {&suites_, plugin}; }
    PluginMessages::Wiring pluginMessageWiring();

    HostOptions options_;
    Transcript transcript_;
    UiAgent ui_{transcript_, *this};
    MainThreadQueue queue_;
    Web web_{transcript_, options_.web};
    Dialogs dialogs_{{transcript_, ui_,
                      [this](hostapi::PluginRef plugin) { return displayName(plugin); },
                      [this](hostapi::PluginRef plugin) { return resourceFolder(plugin); }}};
    AppPreferencesStore preferences_;
    Menus menus_;
    Documents documents_;
    Toolbox toolbox_{transcript_, documents_, *this};
    DocumentCalls documentCalls_{documents_, transcript_,
                                 [this] { return pluginMessages_.blocksHeld() != 0; }};
    hostapi::Suites suites_;
    std::vector<LoadedModule> modules_;
    hostapi::PluginRef nextRef_ = 1;
    PluginMessages pluginMessages_{pluginMessageWiring(), transcript_, documents_};
    bool started_ = false;
    int lastStatus_ = hostapi::statusOk;
};

}  // namespace host
