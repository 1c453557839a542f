/*
 * Widget is a shared handle to a WidgetData record whose spec holds text, enabled state, frame and
 * tooltip. While the record's handle is 0, reads and writes use the spec alone. With a nonzero
 * handle, reads ask the dialog suite and writes go to both the spec and the host, so the spec
 * always keeps the last value set. Focus calls do nothing until a host widget exists.
 */
#include "hdi/core/widget.h"

#include "dialog_data.h"
#include "host_access.h"

namespace hdi::core {
namespace {
hostapi::DialogSuite& suite(const char* op) {
    return internal::dialogs(op);
}
}  // namespace

Widget::Widget() = default;
Widget::Widget(std::shared_ptr<internal::WidgetData> data) : data_(std::move(data)) {}
Widget::Widget(const Widget& other) = default;
Widget& Widget::operator=(const Widget& other) = default;
Widget::~Widget() = default;

bool Widget::isEmpty() const {
    return data_ == nullptr;
}

std::string Widget::text() const {
    if (!data_) return {};
    // With a host widget the text comes from the host, which can differ from the spec once the
    // user has edited it.
    if (data_->handle == 0) return data_->spec.text;
    return suite("Widget::text").widgetText(data_->handle);
}

void Widget::setText(const std::string& text) {
    if (!data_) return;
    data_->spec.text = text;
    if (data_->handle != 0) suite("Widget::setText").setWidgetText(data_->handle, text);
}

bool Widget::enabled() const {
    if (!data_) return false;
    if (data_->handle == 0) return data_->spec.enabled;
    return suite("Widget::enabled").widgetEnabled(data_->handle);
}

void Widget::setEnabled(bool enabled) {
    if (!data_) return;
    data_->spec.enabled = enabled;
    if (data_->handle != 0) suite("Widget::setEnabled").setWidgetEnabled(data_->handle, enabled);
}

void Widget::focus() {
    if (data_ && data_->handle != 0) suite("Widget::focus").focusWidget(data_->handle);
}

void Widget::unfocus() {
    if (data_ && data_->handle != 0) suite("Widget::unfocus").unfocusWidget(data_->handle);
}

bool Widget::hasFocus() const {
    // A missing record or handle reads as unfocused, and the suite isn't asked.
    return data_ && data_->handle != 0 && suite("Widget::hasFocus").hasFocus(data_->handle);
}

Rect Widget::frame() const {
    if (!data_) return {};
    const hostapi::DialogRect f =
        data_->handle == 0 ? data_->spec.frame : suite("Widget::frame").widgetFrame(data_->handle);
    return {f.x, f.y, f.width, f.height};
}

// Only the height changes. The host's current x, y and width are read back and kept, and the spec
// likewise keeps its own origin and width.
void Widget::setHeight(double height) {
    if (!data_) return;
    data_->spec.frame.height = height;
    if (data_->handle == 0) return;
    hostapi::DialogRect frame = suite("Widget::setHeight").widgetFrame(data_->handle);
    frame.height = height;
    suite("Widget::setHeight").setWidgetFrame(data_->handle, frame);
}

void Widget::setTooltip(const std::string& tooltip) {
    if (!data_) return;
    data_->spec.tooltip = tooltip;
    if (data_->handle != 0) suite("Widget::setTooltip").setWidgetTooltip(data_->handle, tooltip);
}

// Subclasses store their click callback here as a clone that replaces any earlier one. It is
// ignored for an empty widget.
void Widget::keepClickCallback(const Callback& callback) {
    if (data_) data_->onClick = callback.clone();
}

}  // namespace hdi::core
