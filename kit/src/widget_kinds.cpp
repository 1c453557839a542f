// The kinds of widget: how each is built, with the kit's default heights, and what it adds.
#include "dialog_data.h"
#include "hdi/core/button.h"
#include "hdi/core/checkbox.h"
#include "hdi/core/label.h"
#include "hdi/core/text_field.h"
#include "host_access.h"
#include "widget_access.h"

namespace hdi::core {
namespace {

// Every kind but the picture label passes its own defaultHeight here. The picture label takes the
// height of the frame it is given, and empty text.
std::shared_ptr<internal::WidgetData> make(hostapi::WidgetKind kind, const Point& at,
                                           const std::string& text, double width, double height) {
    hostapi::WidgetSpec spec;
    spec.kind = kind;
    spec.frame = {at.x, at.y, width, height};
    spec.text = text;
    return WidgetAccess::make(spec);
}

hostapi::DialogSuite& suite(const char* op) {
    return internal::dialogs(op);
}

}  // namespace

Label::Label() = default;
Label::Label(const Point& location, const std::string& text, double width)
    : Widget(make(hostapi::WidgetKind::label, location, text, width, defaultHeight)) {}

Label::Label(const Rect& frame, const ImageWithRolloverIDs& images)
    : Widget(make(hostapi::WidgetKind::pictureLabel, frame.origin, {}, frame.size.width,
                  frame.size.height)) {
    // The image IDs go in the order light, light rollover, dark, dark rollover. data() is non-null
    // here because the base was just built from make.
    data()->spec.imageIds = {images.light, images.lightRollover, images.dark, images.darkRollover};
}

// The spec is always updated and the host only once a handle exists. A default-constructed label
// ignores the call.
void Label::setBold(bool bold) {
    if (data() == nullptr) return;
    data()->spec.bold = bold;
    if (data()->handle != 0) suite("Label::setBold").setWidgetBold(data()->handle, bold);
}

void Label::setClickCallback(const Callback& callback) {
    keepClickCallback(callback);
}

Button::Button() = default;
Button::Button(const Point& location, const std::string& title, double width)
    : Widget(make(hostapi::WidgetKind::button, location, title, width, defaultHeight)) {}

// The type is stored as the int given, without any check, in the spec and then on the host.
void Button::setType(int type) {
    if (data() == nullptr) return;
    data()->spec.buttonKind = type;
    if (data()->handle != 0) suite("Button::setType").setButtonKind(data()->handle, type);
}

void Button::setClickCallback(const Callback& callback) {
    keepClickCallback(callback);
}

TextField::TextField() = default;
TextField::TextField(const Point& location, const std::string& text, double width)
    : Widget(make(hostapi::WidgetKind::textField, location, text, width, defaultHeight)) {}

void TextField::setJustification(int justification) {
    if (data() == nullptr) return;
    data()->spec.justification = justification;
    if (data()->handle != 0) {
        suite("TextField::setJustification").setJustification(data()->handle, justification);
    }
}

// Changing and changed callbacks live in separate slots, and each setter replaces only its own.
void TextField::setValueChangingCallback(const Callback& callback) {
    if (data() != nullptr) data()->onChanging = callback.clone();
}

void TextField::setValueChangedCallback(const Callback& callback) {
    if (data() != nullptr) data()->onChanged = callback.clone();
}

// Empty for a default-constructed field; otherwise whatever key the record holds.
std::string TextField::lastKey() const {
    return data() != nullptr ? data()->lastKey : std::string();
}

Checkbox::Checkbox() = default;
Checkbox::Checkbox(const Point& location, const std::string& title, double width, int state)
    : Widget(make(hostapi::WidgetKind::checkbox, location, title, width, defaultHeight)) {
    // The state given to the constructor goes into the spec after make; the host sees it only
    // through the spec.
    data()->spec.state = state;
}

// A default-constructed checkbox reads 0. Before a handle exists, the value is the spec's, which
// setState keeps current.
int Checkbox::state() const {
    if (data() == nullptr) return 0;
    if (data()->handle == 0) return data()->spec.state;
    return suite("Checkbox::state").widgetState(data()->handle);
}

void Checkbox::setState(int state) {
    if (data() == nullptr) return;
    data()->spec.state = state;
    if (data()->handle != 0) suite("Checkbox::setState").setWidgetState(data()->handle, state);
}

void Checkbox::setClickCallback(const Callback& callback) {
    keepClickCallback(callback);
}

}  // namespace hdi::core
