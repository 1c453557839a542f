// The stand-in host application: keeps documents, the toolbox and preferences, loads modules and
// sends them the host's messages, answers dialogs from the session, and checks what a module does
// with it. Every check that fires stops the session with a HostFailure naming the rule.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/app_preferences_store.h"
#include "host/documents.h"
#include "host/menus.h"
#include "host/module.h"
#include "host/toolbox.h"
#include "host/transcript.h"
#include "host/ui_agent.h"
#include "hostapi/host.h"
#include "hostapi/messages.h"

namespace host {

struct HostOptions {
    std::filesystem::path profileDir;  // where application preferences are kept
    int majorVersion = 23;
};

class HostApp final : public hostapi::Host {
  public:
    explicit HostApp(HostOptions options);
    // Shuts down and unloads whatever is still loaded.
    ~HostApp() override;
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    // --- What the host's user (a session or a test) does -----------------------------------------
    void setMajorVersion(int version) { options_.majorVersion = version; }
    hostapi::PluginRef loadModule(const std::filesystem::path& file);
    hostapi::PluginRef loadLinkedModule(hostapi::PluginMainFunction entry, std::string pluginName);
    // Start-up to every module not yet started, then the application-started notifier to each.
    void startUp();
    // The shut-down notifier to every started module, then shut-down, then unload every module.
    // Not while the mouse button is down (HostFailure).
    void shutDown();
    bool started() const { return started_; }

    // While the mouse button is down the user cannot choose a tool, open a document or quit
    // (shutDown): each throws HostFailure.
    void selectTool(const std::string& title);
    hostapi::DocumentHandle newDocument(double width, double height);
    bool mouseButtonDown() const { return inGesture_; }
    void holdKeys(std::uint32_t modifiers) { modifiers_ |= modifiers; }
    void releaseKeys(std::uint32_t modifiers) { modifiers_ &= ~modifiers; }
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

    Documents& documents() { return documents_; }
    const Documents& documents() const { return documents_; }
    const Toolbox& toolbox() const { return toolbox_; }
    const Menus& menuList() const { return menus_; }
    UiAgent& ui() { return ui_; }
    AppPreferencesStore& preferences() { return preferences_; }
    const Transcript& transcriptLog() const { return transcript_; }
    const std::vector<std::string>& transcript() const { return transcript_.lines(); }
    int currentCursor() const { return cursor_; }
    const std::string* pluginNameOf(hostapi::PluginRef plugin) const;
    // Status each module last answered, for tests of the module boundary.
    int lastStatus() const { return lastStatus_; }

    // --- hostapi::Host --------------------------------------------------------------------------
    int majorVersion() const override { return options_.majorVersion; }
    int bitness() const override { return 64; }
    void setPluginName(hostapi::PluginRef plugin, const std::string& name) override;
    std::string profileFolder() const override;
    bool getIntegerPreference(const std::string& prefix, const std::string& key,
                              std::int32_t& value) override;
    bool putIntegerPreference(const std::string& prefix, const std::string& key,
                              std::int32_t value) override;
    void showAlert(hostapi::PluginRef plugin, const std::string& message) override;
    int askQuestion(hostapi::PluginRef plugin, const std::string& message, const std::string& first,
                    const std::string& second) override;
    hostapi::ToolHandle addTool(hostapi::PluginRef plugin,
                                const hostapi::ToolDefinition& definition) override;
    std::int16_t toolNumber(hostapi::ToolHandle tool) const override;
    void removeTool(hostapi::PluginRef plugin, hostapi::ToolHandle tool) override;
    Menus& menus() override { return menus_; }
    void setCursor(hostapi::PluginRef plugin, int cursorId) override;
    std::uint32_t modifierKeys() const override { return modifiers_; }
    void undoPreviousToolEvent(hostapi::PluginRef plugin) override;

    hostapi::DocumentHandle currentDocument() const override;
    int documentCount() const override;
    double viewZoom(hostapi::DocumentHandle document) const override;
    hostapi::ArtHandle currentLayerGroup(hostapi::DocumentHandle document) const override;
    void deselectAll(hostapi::DocumentHandle document) override;
    bool hasSelectedArt(hostapi::DocumentHandle document) const override;
    std::vector<hostapi::ArtHandle> selectedArt(hostapi::DocumentHandle document) const override;
    hostapi::HitResult hitTest(hostapi::DocumentHandle document, hostapi::Point location,
                               int request, double tolerancePixels) const override;
    hostapi::ArtHandle newArt(hostapi::ArtKind kind, hostapi::PaintOrder order,
                              hostapi::ArtHandle reference) override;
    hostapi::ArtHandle newPath(hostapi::DocumentHandle document,
                               const std::vector<hostapi::SegPoint>& points) override;
    void disposeArt(hostapi::ArtHandle art) override;
    bool artExists(hostapi::ArtHandle art) const override;
    hostapi::ArtKind artKind(hostapi::ArtHandle art) const override;
    void selectArt(hostapi::ArtHandle art, bool selected) override;
    bool isArtSelected(hostapi::ArtHandle art) const override;
    void translateArt(hostapi::ArtHandle art, double dx, double dy) override;
    void reorderArt(hostapi::ArtHandle art, hostapi::PaintOrder order,
                    hostapi::ArtHandle reference) override;
    std::int16_t segmentCount(hostapi::ArtHandle path) const override;
    std::vector<hostapi::SegPoint> segments(hostapi::ArtHandle path, std::int16_t first,
                                            std::int16_t count) const override;
    void setSegments(hostapi::ArtHandle path, std::int16_t first,
                     const std::vector<hostapi::SegPoint>& points) override;
    void setSegmentCount(hostapi::ArtHandle path, std::int16_t count) override;
    void deleteSegments(hostapi::ArtHandle path, std::int16_t first, std::int16_t count) override;
    bool isClosed(hostapi::ArtHandle path) const override;
    void setClosed(hostapi::ArtHandle path, bool closed) override;
    void reversePath(hostapi::ArtHandle path) override;
    hostapi::PathStyle pathStyle(hostapi::ArtHandle path) const override;
    void setPathStyle(hostapi::ArtHandle path, const hostapi::PathStyle& style) override;
    int segmentSelection(hostapi::ArtHandle path, std::int16_t index) const override;
    std::vector<hostapi::SegPoint> selectedSegments(hostapi::ArtHandle path) const override;
    void setSelectedSegments(hostapi::ArtHandle path,
                             const std::vector<hostapi::SegPoint>& points) override;
    bool allSegmentsSelected(hostapi::ArtHandle path) const override;

  private:
    struct LoadedModule {
        hostapi::PluginRef ref = 0;
        std::unique_ptr<Module> module;
        std::string name;  // what the module calls itself, once it has said
        bool started = false;
    };

    LoadedModule& moduleOf(std::string_view op, hostapi::PluginRef plugin);
    const LoadedModule* findModule(hostapi::PluginRef plugin) const;
    std::string displayName(hostapi::PluginRef plugin) const;
    int send(LoadedModule& module, const char* caller, const char* selector, void* message);
    void sendToolEvent(const char* selector, hostapi::Point location);
    // Records a broken rule, writes it in the transcript and throws hostapi::Misuse so the
    // module's handler ends; the session then stops with a HostFailure.
    [[noreturn]] void misuse(const std::string& rule) const;
    template <typename Call>
    auto checked(Call&& call) const -> decltype(call());

    HostOptions options_;
    Transcript transcript_;
    UiAgent ui_{transcript_};
    AppPreferencesStore preferences_;
    Toolbox toolbox_;
    Menus menus_;
    Documents documents_;
    std::vector<LoadedModule> modules_;
    hostapi::PluginRef nextRef_ = 1;
    bool started_ = false;
    mutable std::optional<std::string> failure_;
    int lastStatus_ = hostapi::statusOk;

    std::uint32_t modifiers_ = 0;
    hostapi::ToolHandle currentTool_ = 0;
    bool inGesture_ = false;
    int cursor_ = 0;
};

}  // namespace host
