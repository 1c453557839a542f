/*
 * Builds modal dialogs whose state lives in a DialogData shared by every copy, by TabOrder and by
 * DialogAccess. The button-strip constructor makes the window taller and places the standard
 * buttons right-aligned in that strip. addWidget gives a widget its host handle and keeps its
 * shared data, which is what TabOrder later checks against before sending its list to the host.
 */
#include "hdi/core/modal_dialog.h"

#include "dialog_data.h"
#include "hdi/core/button.h"
#include "host_access.h"
#include "widget_access.h"

namespace hdi::core {
namespace {

// Space between the last button and the window's right edge.
constexpr double stripMargin = 12;
// Space between the two standard buttons.
constexpr double buttonGap = 8;

// A button without a callback leaves the kept callback as it was.
void keep(internal::StandardButton& kept, const ModalDialog::ButtonOptions& options) {
    kept.present = options.present;
    kept.dismiss = options.dismiss;
    if (options.callback() != nullptr) kept.callback = options.callback()->clone();
}

}  // namespace

ModalDialog::ButtonOptions::ButtonOptions(bool isPresent, const Callback& callback, bool dismisses,
                                          const std::string& caption)
    : present(isPresent), dismiss(dismisses), title(caption), callback_(callback.clone()) {}

// A copy gets its own clone of the callback, never a shared one.
ModalDialog::ButtonOptions::ButtonOptions(const ButtonOptions& other)
    : present(other.present),
      dismiss(other.dismiss),
      title(other.title),
      callback_(other.callback_ ? other.callback_->clone() : nullptr) {}

ModalDialog::ButtonOptions& ModalDialog::ButtonOptions::operator=(const ButtonOptions& other) {
    // Self-assignment returns at once, before anything is copied.
    if (this == &other) return *this;
    present = other.present;
    dismiss = other.dismiss;
    title = other.title;
    callback_ = other.callback_ ? other.callback_->clone() : nullptr;
    return *this;
}

ModalDialog::ButtonOptions::~ButtonOptions() = default;

ModalDialog::ModalDialog() = default;
// Copies share one DialogData, so a widget added through any copy is in the same dialog.
ModalDialog::ModalDialog(const ModalDialog& other) = default;
ModalDialog& ModalDialog::operator=(const ModalDialog& other) = default;
ModalDialog::~ModalDialog() = default;

ModalDialog::ModalDialog(const std::string& title, const Size& size)
    : data_(std::make_shared<internal::DialogData>()) {
    data_->handle = internal::dialogs("ModalDialog::ModalDialog")
                        .createDialog(internal::pluginRef(), title, size.width, size.height);
}

ModalDialog::ModalDialog(const std::string& title, const Size& size,
                         const ButtonOptions& defaultButton, const ButtonOptions& cancelButton)
    : data_(std::make_shared<internal::DialogData>()) {
    // The strip is added only when at least one standard button is shown.
    const bool strip = defaultButton.present || cancelButton.present;
    data_->handle = internal::dialogs("ModalDialog::ModalDialog")
                        .createDialog(internal::pluginRef(), title, size.width,
                                      size.height + (strip ? buttonStripHeight : 0));
    keep(data_->defaultButton, defaultButton);
    keep(data_->cancelButton, cancelButton);
    // Right-aligned in the strip: the default button, then the cancel button at the far right.
    const double y = size.height + (buttonStripHeight - Button::defaultHeight) / 2;
    // For a width of 400 and buttons 80 wide, the cancel button goes at x 308 and the default
    // button at 400 − 12 − 80 − 88 = 220.
    double right = size.width - stripMargin;
    const auto add = [&](const ButtonOptions& options, const char* caption, int type,
                         internal::WidgetData::Standard standard) {
        Button button(Point(right - standardButtonWidth, y),
                      options.title.empty() ? caption : options.title, standardButtonWidth);
        button.setType(type);
        WidgetAccess::data(button)->standard = standard;
        addWidget(button);
        // Moves the right edge left past this button and the gap, ready for the next one.
        right -= standardButtonWidth + buttonGap;
    };
    // Cancel is added first so that it takes the far right place.
    if (cancelButton.present) {
        add(cancelButton, "Cancel", Button::CancelType,
            internal::WidgetData::Standard::cancelButton);
    }
    if (defaultButton.present) {
        add(defaultButton, "OK", Button::DefaultType,
            internal::WidgetData::Standard::defaultButton);
    }
}

bool ModalDialog::isEmpty() const {
    return data_ == nullptr || data_->handle == 0;
}

void ModalDialog::addWidget(const Widget& widget) {
    internal::WidgetData* added = WidgetAccess::data(widget);
    if (isEmpty() || added == nullptr) return;
    // A widget that already has a handle is never added a second time.
    if (added->handle != 0) return;  // already in a dialog
    added->handle =
        internal::dialogs("ModalDialog::addWidget").addWidget(data_->handle, added->spec);
    // Keeps the widget's shared data so the dialog can find it by handle later.
    data_->widgets.push_back(WidgetAccess::shared(widget));
}

TabOrder ModalDialog::tabOrder() const {
    // The order shares the dialog's data, which is null for a default-made dialog; its addWidget
    // checks for that.
    return TabOrder(data_);
}

void TabOrder::addWidget(const Widget& widget) {
    internal::WidgetData* data = WidgetAccess::data(widget);
    if (!dialog_ || dialog_->handle == 0 || data == nullptr) return;
    // The widget stays in the list even if it is not in the dialog yet, and the whole filtered
    // list is sent to the host again on every call.
    dialog_->tabOrder.push_back(WidgetAccess::shared(widget));
    std::vector<hostapi::WidgetHandle> handles;
    for (const auto& each : dialog_->tabOrder) {
        // Only widgets of this dialog: one not added to it (yet) has no place in its order.
        if (each->handle != 0 && dialog_->find(each->handle)) handles.push_back(each->handle);
    }
    internal::dialogs("TabOrder::addWidget").setTabOrder(dialog_->handle, handles);
}

void ModalDialog::showModal() {
    internal::showDialog(data_);
}

void ModalDialog::endModal() {
    if (isEmpty()) return;
    internal::dialogs("ModalDialog::endModal").endModal(data_->handle);
}

void ModalDialog::destroyWindow() {
    // Does nothing for a dialog without data.
    if (data_) data_->destroyWindow();
}

}  // namespace hdi::core

namespace hdi::core {

// Lets kit code reach the shared data of a dialog.
std::shared_ptr<internal::DialogData> DialogAccess::data(const ModalDialog& dialog) {
    return dialog.data_;
}

}  // namespace hdi::core
