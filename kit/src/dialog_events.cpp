// A showing dialog's events, from the host to the widgets' callbacks.
#include "dialog_data.h"
#include "host_access.h"

namespace hdi::core::internal {

void runCallback(const std::unique_ptr<Callback>& callback) {
    if (!callback) return;
    const std::unique_ptr<Callback> copy = callback->clone();
    copy->execute();
}

DialogData::~DialogData() {
    // Without a host message there is no host to ask: the host forgets a module's windows when
    // it unloads the module.
    if (handle == 0 || !hasHost()) return;
    try {
        destroyWindow();
    } catch (...) {
        // A destructor reports nothing; the host has recorded any misuse itself.
    }
}

void DialogData::destroyWindow() {
    if (handle == 0) return;
    const hostapi::DialogHandle window = handle;
    handle = 0;
    for (const auto& widget : widgets) widget->handle = 0;
    dialogs("ModalDialog::destroyWindow").destroyDialog(window);
}

std::shared_ptr<WidgetData> DialogData::find(hostapi::WidgetHandle widget) const {
    for (const auto& each : widgets) {
        if (each->handle == widget) return each;
    }
    return nullptr;
}

void DialogData::runStandard(const StandardButton& button, bool clicked) {
    runCallback(button.callback);
    // Enter and Escape end the dialog anyway; a click ends it only with dismiss.
    if (clicked && button.dismiss && handle != 0) {
        dialogs("ModalDialog::endModal").endModal(handle);
    }
}

void DialogData::clicked(hostapi::WidgetHandle widgetHandle) {
    const std::shared_ptr<WidgetData> widget = find(widgetHandle);
    if (!widget) return;
    switch (widget->standard) {
        case WidgetData::Standard::defaultButton:
            runStandard(defaultButton, true);
            return;
        case WidgetData::Standard::cancelButton:
            runStandard(cancelButton, true);
            return;
        case WidgetData::Standard::none:
            runCallback(widget->onClick);
            return;
    }
}

void DialogData::textChanging(hostapi::WidgetHandle widgetHandle, const std::string& typed) {
    const std::shared_ptr<WidgetData> widget = find(widgetHandle);
    if (!widget) return;
    if (!typed.empty()) widget->lastKey = typed;
    runCallback(widget->onChanging);
}

void DialogData::textChanged(hostapi::WidgetHandle widgetHandle) {
    const std::shared_ptr<WidgetData> widget = find(widgetHandle);
    if (widget) runCallback(widget->onChanged);
}

void DialogData::enterPressed() {
    if (defaultButton.present) runStandard(defaultButton, false);
}

void DialogData::escapePressed() {
    if (cancelButton.present) runStandard(cancelButton, false);
}

void showDialog(const std::shared_ptr<DialogData>& dialog) {
    if (!dialog || dialog->handle == 0) return;
    // Held for the whole showing: a callback may drop the program's last copy.
    const std::shared_ptr<DialogData> showing = dialog;
    dialogs("ModalDialog::showModal").showModal(showing->handle, *showing);
}

}  // namespace hdi::core::internal
