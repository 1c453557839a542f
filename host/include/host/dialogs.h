// The host's dialogs and widgets: what modules build through the dialog suite, and what the user
// (the session's dialog scripts, through the user-interface agent) does to the dialog showing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hostapi/dialog_suite.h"

namespace host {

class Transcript;
class UiAgent;

struct HostWidget {
    hostapi::WidgetHandle handle = 0;
    hostapi::DialogHandle dialog = 0;
    hostapi::WidgetSpec spec;
    // A field's caret, a byte offset at a character boundary, and whether its whole text is
    // selected (as it is when the field gains the focus): the next key replaces it then.
    std::size_t caret = 0;
    bool allSelected = false;
};

struct HostDialog {
    hostapi::DialogHandle handle = 0;
    hostapi::PluginRef plugin = 0;
    std::string title;
    double width = 0;
    double height = 0;
    std::vector<hostapi::WidgetHandle> widgets;   // in adding order
    std::vector<hostapi::WidgetHandle> tabOrder;  // empty: the default order
    hostapi::WidgetHandle focus = 0;
    bool showing = false;
    bool endRequested = false;
    hostapi::DialogEvents* events = nullptr;  // while showing
};

// Keys a user presses in a dialog beyond typed characters.
enum class DialogKey { enter, escape, tab, backtab, backspace, del, left, right, home, end };

class Dialogs final : public hostapi::DialogSuite {
  public:
    struct Services {
        Transcript& transcript;
        UiAgent& agent;
        // How the transcript names a module.
        std::function<std::string(hostapi::PluginRef)> moduleName;
        // Where a module ships its resources (images); empty when it has no folder.
        std::function<std::filesystem::path(hostapi::PluginRef)> resourceFolder = {};
    };
    explicit Dialogs(Services services) : services_(std::move(services)) {}

    // Every dialog shown from now on is also written there as an SVG picture; empty: none.
    void setPictureFolder(std::filesystem::path folder) { pictureFolder_ = std::move(folder); }
    // Forgets a module's dialogs when it is unloaded: its windows go with it.
    void forgetModule(hostapi::PluginRef plugin);
    // The titles of the module's dialog windows that still exist, oldest first.
    std::vector<std::string> windowsOf(hostapi::PluginRef plugin) const;

    const HostDialog& dialog(hostapi::DialogHandle handle) const;
    const HostWidget& widget(hostapi::WidgetHandle handle) const;
    // The widget of a kind, 1 for the first in adding order; 0 when there is none.
    hostapi::WidgetHandle nthOfKind(const HostDialog& dialog, hostapi::WidgetKind kind,
                                    int n) const;
    // "field 1 of \"Update Trevale\"": the widget as a session names it, and its dialog.
    std::string widgetName(const HostWidget& widget) const;
    // Label counts picture labels too.
    static bool sameKindGroup(hostapi::WidgetKind wanted, hostapi::WidgetKind kind);

    // --- What the user does in the showing dialog -----------------------------------------------
    // The most bytes of text a user can type or paste into a field, as a system's edit field holds
    // at most 32767 characters by default; the program itself may set longer texts.
    static constexpr std::size_t typedTextLimit = 32767;
    // Each throws HostFailure when the user could not do it (a disabled widget, typing without a
    // focused field). Events go to the module as the host's contract says.
    void userClick(hostapi::WidgetHandle widget);
    void userFocus(hostapi::WidgetHandle widget);
    // Typing stops with HostFailure where it would make the focused field's text longer than
    // typedTextLimit bytes; what was typed before stays, as on a real field that takes no more.
    void userType(hostapi::DialogHandle dialog, const std::string& text);
    // Pastes the text into the focused field at once (over its whole text when that is
    // selected): one change, reported with no character typed. A paste that would make the text
    // longer than typedTextLimit bytes is refused whole (HostFailure).
    void userPaste(hostapi::DialogHandle dialog, const std::string& text);
    void userKey(hostapi::DialogHandle dialog, DialogKey key);

    // --- hostapi::DialogSuite -------------------------------------------------------------------
    hostapi::DialogHandle createDialog(hostapi::PluginRef plugin, const std::string& title,
                                       double width, double height) override;
    void destroyDialog(hostapi::DialogHandle dialog) override;
    hostapi::WidgetHandle addWidget(hostapi::DialogHandle dialog,
                                    const hostapi::WidgetSpec& spec) override;
    void setTabOrder(hostapi::DialogHandle dialog,
                     const std::vector<hostapi::WidgetHandle>& widgets) override;
    std::string widgetText(hostapi::WidgetHandle widget) const override;
    void setWidgetText(hostapi::WidgetHandle widget, const std::string& text) override;
    int widgetState(hostapi::WidgetHandle widget) const override;
    void setWidgetState(hostapi::WidgetHandle widget, int state) override;
    bool widgetEnabled(hostapi::WidgetHandle widget) const override;
    void setWidgetEnabled(hostapi::WidgetHandle widget, bool enabled) override;
    hostapi::DialogRect widgetFrame(hostapi::WidgetHandle widget) const override;
    void setWidgetFrame(hostapi::WidgetHandle widget, const hostapi::DialogRect& frame) override;
    void setWidgetBold(hostapi::WidgetHandle widget, bool bold) override;
    void setWidgetTooltip(hostapi::WidgetHandle widget, const std::string& tooltip) override;
    void setButtonKind(hostapi::WidgetHandle widget, int kind) override;
    void setJustification(hostapi::WidgetHandle widget, int justification) override;
    void focusWidget(hostapi::WidgetHandle widget) override;
    void unfocusWidget(hostapi::WidgetHandle widget) override;
    bool hasFocus(hostapi::WidgetHandle widget) const override;
    void showModal(hostapi::DialogHandle dialog, hostapi::DialogEvents& events) override;
    void endModal(hostapi::DialogHandle dialog) override;

  private:
    [[noreturn]] void misuse(const std::string& rule) const;
    HostDialog& dialogFor(const char* op, hostapi::DialogHandle handle);
    const HostDialog& dialogFor(const char* op, hostapi::DialogHandle handle) const;
    HostWidget& widgetFor(const char* op, hostapi::WidgetHandle handle);
    const HostWidget& widgetFor(const char* op, hostapi::WidgetHandle handle) const;
    HostDialog& showingDialogOf(const HostWidget& widget);
    // Moves the focus (0: to no widget); a field that loses it while its dialog shows is told so.
    void moveFocus(HostDialog& dialog, hostapi::WidgetHandle to);
    void editField(HostDialog& dialog, HostWidget& field, DialogKey key, const std::string& typed);
    std::vector<hostapi::WidgetHandle> tabStops(const HostDialog& dialog) const;
    void writePicture(const HostDialog& dialog);

    Services services_;
    std::filesystem::path pictureFolder_;
    int picturesWritten_ = 0;
    std::map<hostapi::DialogHandle, HostDialog> dialogs_;
    std::map<hostapi::WidgetHandle, HostWidget> widgets_;
    std::uint64_t nextHandle_ = 1;
};

// How a session names a widget's kind: "label" (also a picture label), "button", "field", "box".
const char* widgetKindName(hostapi::WidgetKind kind);

}  // namespace host
