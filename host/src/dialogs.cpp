// The dialog suite as modules call it: dialogs, widgets and their properties.
#include "host/dialogs.h"

#include <algorithm>

#include "atomicfile/atomic_file.h"
#include "host/dialog_svg_writer.h"
#include "host/failure.h"
#include "host/transcript.h"
#include "host/ui_agent.h"
#include "hostapi/misuse.h"
#include "misuse.h"

namespace host {

// Both label kinds share the name "label", matching sameKindGroup, so a name such as "label 2"
// counts text and picture labels together. "widget" is returned only for a value outside the
// listed kinds.
const char* widgetKindName(hostapi::WidgetKind kind) {
    switch (kind) {
        case hostapi::WidgetKind::label:
        case hostapi::WidgetKind::pictureLabel:
            return "label";
        case hostapi::WidgetKind::button:
            return "button";
        case hostapi::WidgetKind::textField:
            return "field";
        case hostapi::WidgetKind::checkbox:
            return "box";
    }
    return "widget";
}

// The text before the first ": " becomes part of the operation name and the rest becomes the
// message. So "setTabOrder: a widget …" is reported under "DialogSuite::setTabOrder" with the
// message "a widget …".
void Dialogs::misuse(const std::string& rule) const {
    // rule starts with the operation: "showModal: the dialog handle 9 names no dialog".
    const auto colon = rule.find(": ");
    if (colon == std::string::npos) detail::reportMisuse("DialogSuite", rule);
    detail::reportMisuse("DialogSuite::" + rule.substr(0, colon), rule.substr(colon + 2));
}

// op is the name of the calling operation and appears first in the misuse text.
HostDialog& Dialogs::dialogFor(const char* op, hostapi::DialogHandle handle) {
    const auto found = dialogs_.find(handle);
    if (found == dialogs_.end()) {
        misuse(std::string(op) + ": the dialog handle " + std::to_string(handle) +
               " names no dialog");
    }
    return found->second;
}

// Reuses the non-const lookup through const_cast, so both overloads share one report text. The
// lookup itself changes nothing.
const HostDialog& Dialogs::dialogFor(const char* op, hostapi::DialogHandle handle) const {
    return const_cast<Dialogs*>(this)->dialogFor(op, handle);
}

HostWidget& Dialogs::widgetFor(const char* op, hostapi::WidgetHandle handle) {
    const auto found = widgets_.find(handle);
    if (found == widgets_.end()) {
        misuse(std::string(op) + ": the widget handle " + std::to_string(handle) +
               " names no widget");
    }
    return found->second;
}

const HostWidget& Dialogs::widgetFor(const char* op, hostapi::WidgetHandle handle) const {
    return const_cast<Dialogs*>(this)->widgetFor(op, handle);
}

// The host's own lookups report under the operation name "dialog" (and "widget" below).
const HostDialog& Dialogs::dialog(hostapi::DialogHandle handle) const {
    return dialogFor("dialog", handle);
}

const HostWidget& Dialogs::widget(hostapi::WidgetHandle handle) const {
    return widgetFor("widget", handle);
}

// The match is one-sided: asking for labels also matches picture labels, but asking for picture
// labels matches only picture labels.
bool Dialogs::sameKindGroup(hostapi::WidgetKind wanted, hostapi::WidgetKind kind) {
    if (wanted == hostapi::WidgetKind::label) {
        return kind == hostapi::WidgetKind::label || kind == hostapi::WidgetKind::pictureLabel;
    }
    return wanted == kind;
}

// n counts from 1 in the dialog's widget order: n 2 returns the second widget of the group. The
// result is 0 when there are fewer than n such widgets, and also when n is 0 or negative, because
// the decrement then never reaches 0.
hostapi::WidgetHandle Dialogs::nthOfKind(const HostDialog& dialog, hostapi::WidgetKind kind,
                                         int n) const {
    for (const hostapi::WidgetHandle handle : dialog.widgets) {
        if (sameKindGroup(kind, widgets_.at(handle).spec.kind) && --n == 0) return handle;
    }
    return 0;
}

// Removes every dialog the plugin made, together with its widgets. erase returns the next
// iterator, which keeps the loop valid while removing.
void Dialogs::forgetModule(hostapi::PluginRef plugin) {
    for (auto it = dialogs_.begin(); it != dialogs_.end();) {
        if (it->second.plugin != plugin) {
            ++it;
            continue;
        }
        for (const hostapi::WidgetHandle widget : it->second.widgets) widgets_.erase(widget);
        it = dialogs_.erase(it);
    }
}

std::vector<std::string> Dialogs::windowsOf(hostapi::PluginRef plugin) const {
    std::vector<std::string> titles;
    // Handles grow with every dialog made: the map's order is the order of making.
    for (const auto& [handle, dialog] : dialogs_) {
        if (dialog.plugin == plugin) titles.push_back(dialog.title);
    }
    return titles;
}

hostapi::DialogHandle Dialogs::createDialog(hostapi::PluginRef plugin, const std::string& title,
                                            double width, double height) {
    // Written as a negation so that a NaN width or height is rejected too, since every comparison
    // with NaN is false.
    if (!(width >= 0 && height >= 0)) {
        misuse("createDialog: the dialog \"" + title + "\" has no valid size");
    }
    HostDialog dialog;
    // Dialogs and widgets draw from one counter, so a dialog handle never equals a widget handle.
    dialog.handle = nextHandle_++;
    dialog.plugin = plugin;
    dialog.title = title;
    dialog.width = width;
    dialog.height = height;
    // A new dialog starts with no widgets, no focus and an empty tab order.
    dialogs_[dialog.handle] = dialog;
    return dialog.handle;
}

void Dialogs::destroyDialog(hostapi::DialogHandle handle) {
    HostDialog& dialog = dialogFor("destroyDialog", handle);
    // A dialog cannot be destroyed while it shows, because showModal holds its events and finishes
    // its showing afterwards.
    if (dialog.showing) {
        misuse("destroyDialog: the dialog \"" + dialog.title + "\" is showing");
    }
    // The widgets are erased first, so none of their handles resolve once the dialog is gone.
    for (const hostapi::WidgetHandle widget : dialog.widgets) widgets_.erase(widget);
    dialogs_.erase(handle);
}

// The spec is stored as given. The caret starts at the end of the text, counted in bytes.
hostapi::WidgetHandle Dialogs::addWidget(hostapi::DialogHandle handle,
                                         const hostapi::WidgetSpec& spec) {
    HostDialog& dialog = dialogFor("addWidget", handle);
    HostWidget widget;
    widget.handle = nextHandle_++;
    widget.dialog = handle;
    widget.spec = spec;
    widget.caret = spec.text.size();
    // This order decides the drawing order, the default tab order and the index in widget names.
    dialog.widgets.push_back(widget.handle);
    widgets_[widget.handle] = widget;
    return widget.handle;
}

// Every handle must name a widget of this dialog. Duplicates are not rejected, and an empty list
// makes tabStops fall back to the widget order.
void Dialogs::setTabOrder(hostapi::DialogHandle handle,
                          const std::vector<hostapi::WidgetHandle>& widgets) {
    HostDialog& dialog = dialogFor("setTabOrder", handle);
    for (const hostapi::WidgetHandle widget : widgets) {
        if (widgetFor("setTabOrder", widget).dialog != handle) {
            misuse("setTabOrder: a widget of another dialog is in the tab order of \"" +
                   dialog.title + "\"");
        }
    }
    dialog.tabOrder = widgets;
}

std::string Dialogs::widgetText(hostapi::WidgetHandle widget) const {
    return widgetFor("widgetText", widget).spec.text;
}

// Sets the text without raising any event. The caret moves to the end and any whole-text selection
// is dropped.
void Dialogs::setWidgetText(hostapi::WidgetHandle handle, const std::string& text) {
    HostWidget& widget = widgetFor("setWidgetText", handle);
    widget.spec.text = text;
    widget.caret = text.size();
    widget.allSelected = false;
}

int Dialogs::widgetState(hostapi::WidgetHandle widget) const {
    return widgetFor("widgetState", widget).spec.state;
}

// Any int is stored, but only 1 draws and toggles as ticked.
void Dialogs::setWidgetState(hostapi::WidgetHandle widget, int state) {
    widgetFor("setWidgetState", widget).spec.state = state;
}

bool Dialogs::widgetEnabled(hostapi::WidgetHandle widget) const {
    return widgetFor("widgetEnabled", widget).spec.enabled;
}

void Dialogs::setWidgetEnabled(hostapi::WidgetHandle handle, bool enabled) {
    HostWidget& widget = widgetFor("setWidgetEnabled", handle);
    widget.spec.enabled = enabled;
    HostDialog& dialog = dialogs_.at(widget.dialog);
    // Disabling the focused widget leaves the dialog with no focus. For a text field, moveFocus
    // may then raise textChanged while the dialog shows.
    if (!enabled && dialog.focus == handle) moveFocus(dialog, 0);
}

hostapi::DialogRect Dialogs::widgetFrame(hostapi::WidgetHandle widget) const {
    return widgetFor("widgetFrame", widget).spec.frame;
}

void Dialogs::setWidgetFrame(hostapi::WidgetHandle widget, const hostapi::DialogRect& frame) {
    widgetFor("setWidgetFrame", widget).spec.frame = frame;
}

void Dialogs::setWidgetBold(hostapi::WidgetHandle widget, bool bold) {
    widgetFor("setWidgetBold", widget).spec.bold = bold;
}

void Dialogs::setWidgetTooltip(hostapi::WidgetHandle widget, const std::string& tooltip) {
    widgetFor("setWidgetTooltip", widget).spec.tooltip = tooltip;
}

void Dialogs::setButtonKind(hostapi::WidgetHandle widget, int kind) {
    widgetFor("setButtonKind", widget).spec.buttonKind = kind;
}

void Dialogs::setJustification(hostapi::WidgetHandle widget, int justification) {
    widgetFor("setJustification", widget).spec.justification = justification;
}

// index counts the widgets of the same kind group up to and including this one. The third label or
// picture label of "Find" is named "label 3 of \"Find\"".
std::string Dialogs::widgetName(const HostWidget& widget) const {
    const HostDialog& dialog = dialogs_.at(widget.dialog);
    int index = 0;
    for (const hostapi::WidgetHandle other : dialog.widgets) {
        if (sameKindGroup(widget.spec.kind, widgets_.at(other).spec.kind)) ++index;
        if (other == widget.handle) break;
    }
    return std::string(widgetKindName(widget.spec.kind)) + " " + std::to_string(index) + " of \"" +
           dialog.title + "\"";
}

// The program's focus calls are written down: what the user would see the focus do.
void Dialogs::focusWidget(hostapi::WidgetHandle handle) {
    HostWidget& widget = widgetFor("focusWidget", handle);
    // The transcript names the module that owns the dialog.
    const std::string by = services_.moduleName(dialogs_.at(widget.dialog).plugin);
    // A disabled widget cannot take the focus; the program asking for it changes nothing.
    if (!widget.spec.enabled) {
        services_.transcript.add("focus on " + widgetName(widget) + " asked by " + by +
                                 ": it is disabled");
        return;
    }
    services_.transcript.add("focus on " + widgetName(widget) + " by " + by);
    moveFocus(dialogs_.at(widget.dialog), handle);
}

void Dialogs::unfocusWidget(hostapi::WidgetHandle handle) {
    const HostWidget& widget = widgetFor("unfocusWidget", handle);
    HostDialog& dialog = dialogs_.at(widget.dialog);
    // The hand-back is written down even when the widget did not have the focus, with that noted.
    // The focus moves only if the widget had it.
    services_.transcript.add("focus handed back from " + widgetName(widget) + " by " +
                             services_.moduleName(dialog.plugin) +
                             (dialog.focus == handle ? "" : ", which did not have it"));
    if (dialog.focus == handle) moveFocus(dialog, 0);
}

bool Dialogs::hasFocus(hostapi::WidgetHandle handle) const {
    const HostWidget& widget = widgetFor("hasFocus", handle);
    return dialogs_.at(widget.dialog).focus == handle;
}

// Does nothing when the focus does not change, so no event is raised. The widget gaining focus
// selects its whole text (unless the text is empty) with the caret at the end. A text field losing
// focus drops its selection and, while the dialog shows, receives textChanged.
void Dialogs::moveFocus(HostDialog& dialog, hostapi::WidgetHandle to) {
    const hostapi::WidgetHandle from = dialog.focus;
    if (from == to) return;
    dialog.focus = to;
    if (to != 0) {
        HostWidget& widget = widgets_.at(to);
        widget.allSelected = !widget.spec.text.empty();
        widget.caret = widget.spec.text.size();
    }
    // from may be 0 or a widget already erased; find covers both cases.
    const auto left = widgets_.find(from);
    if (left == widgets_.end() || left->second.spec.kind != hostapi::WidgetKind::textField) return;
    left->second.allSelected = false;
    // A native field hears that it lost the focus whoever moved it: the user, or the module
    // itself from inside an event. What the module does then (move the focus back) stands.
    if (dialog.showing && dialog.events != nullptr) dialog.events->textChanged(from);
}

void Dialogs::showModal(hostapi::DialogHandle handle, hostapi::DialogEvents& events) {
    HostDialog& dialog = dialogFor("showModal", handle);
    if (dialog.showing) misuse("showModal: the dialog \"" + dialog.title + "\" already shows");
    dialog.showing = true;
    // Clearing endRequested keeps an end requested during an earlier showing from closing this one
    // at once.
    dialog.endRequested = false;
    dialog.events = &events;
    // However the showing ends (the script fails, a module callback throws), it ends here.
    struct Hide {
        Dialogs& dialogs;
        hostapi::DialogHandle handle;
        ~Hide() {
            // The destructor looks the dialog up again by handle, so it leaves alone a dialog
            // erased during the showing.
            const auto found = dialogs.dialogs_.find(handle);
            if (found == dialogs.dialogs_.end()) return;
            found->second.showing = false;
            found->second.events = nullptr;
        }
    } hide{*this, handle};
    try {
        // The picture is written before the agent runs, so it shows the dialog as first presented.
        // A HostFailure from either step is passed to stopModuleCall; other exceptions pass
        // through, and Hide still resets the dialog.
        writePicture(dialog);
        services_.agent.runDialog(*this, handle, services_.moduleName(dialog.plugin));
    } catch (const HostFailure& unprepared) {
        detail::stopModuleCall(unprepared.what());
    }
}

void Dialogs::writePicture(const HostDialog& dialog) {
    // With no picture folder, no pictures are written.
    if (pictureFolder_.empty()) return;
    const std::filesystem::path file =
        pictureFolder_ / dialogPictureName(++picturesWritten_, dialog.title);
    try {
        std::filesystem::create_directories(pictureFolder_);
        const std::filesystem::path resources =
            services_.resourceFolder ? services_.resourceFolder(dialog.plugin) : "";
        atomicfile::replaceFileAtomically(file, dialogSvg(*this, dialog, resources));
    } catch (const std::exception& failed) {
        // Any std::exception, including filesystem errors, becomes a HostFailure that names the
        // dialog.
        throw HostFailure("the picture of the dialog \"" + dialog.title +
                          "\" could not be written: " + failed.what());
    }
}

void Dialogs::endModal(hostapi::DialogHandle handle) {
    HostDialog& dialog = dialogFor("endModal", handle);
    // Only sets the flag, and only while the dialog shows. On a dialog that is not showing the
    // call is ignored, without a misuse report.
    if (dialog.showing) dialog.endRequested = true;
}

}  // namespace host
