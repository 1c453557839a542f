// The host's dialog suite: modal dialogs and their widgets, shown to the user by the host.
//
// Coordinates are dialog points: origin at the top-left corner of the dialog's content area, x to
// the right, y downward; a widget's frame is its top-left corner and its size.
//
// Events go from the host to the module through a DialogEvents object the module hands to
// showModal; the host calls it only while that call runs, from the main thread. The module may
// call back into the suite from inside an event (set a text, move the focus, end the dialog, show
// an alert). What the module itself does through this suite raises no event (setting a text or a
// state, enabling a widget are silent), with one exception, as with native fields: a field that
// loses the keyboard focus while its dialog shows is told so (textChanged), whether the user
// moved the focus or the module did (focusing another widget, unfocusing or disabling the field).
//
// Handles that name no dialog or widget, a widget of a destroyed dialog, or a dialog shown while
// it already shows are misuse: the host throws hostapi::Misuse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace hostapi {

// Opaque handles; 0 names nothing. Never reused within one run of the host.
using DialogHandle = std::uint64_t;
using WidgetHandle = std::uint64_t;

struct DialogRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

enum class WidgetKind : int {
    label = 0,         // static text; clickable
    pictureLabel = 1,  // an image given by resource ids; clickable
    button = 2,
    textField = 3,  // one line of editable text
    checkbox = 4,
};

// Button kinds. Any other code is the normal kind. No key is bound to a kind: Enter and Escape
// are reported to the module as such (DialogEvents::enterPressed, escapePressed).
inline constexpr int buttonKindCancel = 10;
inline constexpr int buttonKindDefault = 20;  // drawn with the default-button frame

// Justification of a text field's text.
inline constexpr int justifyLeft = 10;
inline constexpr int justifyCenter = 20;
inline constexpr int justifyRight = 30;

// Everything a widget is made with.
struct WidgetSpec {
    WidgetKind kind = WidgetKind::label;
    DialogRect frame;
    std::string text;  // UTF-8; a button's or box's title, a field's contents
    bool enabled = true;
    bool bold = false;
    int buttonKind = 0;
    int justification = justifyLeft;
    int state = 0;  // a box: 1 ticked, 0 clear
    std::string tooltip;
    // A picture label: light, light rollover, dark, dark rollover image resource ids.
    std::vector<std::int32_t> imageIds;
};

// What the user did in the dialog that is showing. Implemented by the module.
class DialogEvents {
  public:
    virtual ~DialogEvents() = default;
    // A click on an enabled button, label or box; a box's state is already toggled.
    virtual void clicked(WidgetHandle widget) = 0;
    // The user changed a field's text. typed is the UTF-8 text of the character typed (Backspace
    // is the single byte 8), empty for a key that types none (Delete).
    virtual void textChanging(WidgetHandle field, const std::string& typed) = 0;
    // The field lost the keyboard focus, however it was moved, or Enter was typed in it.
    virtual void textChanged(WidgetHandle field) = 0;
    // Enter or Escape: the host ends the dialog right after the event returns.
    virtual void enterPressed() = 0;
    virtual void escapePressed() = 0;
};

class DialogSuite {
  public:
    virtual ~DialogSuite() = default;

    // A dialog whose content area is width x height; it has no widgets until they are added.
    virtual DialogHandle createDialog(PluginRef plugin, const std::string& title, double width,
                                      double height) = 0;
    // Destroys the native window and its widgets; the handles name nothing from then on.
    virtual void destroyDialog(DialogHandle dialog) = 0;
    // Creates a widget in the dialog, after those added before it.
    virtual WidgetHandle addWidget(DialogHandle dialog, const WidgetSpec& spec) = 0;
    // The widgets Tab visits, in order; until it is set, every enabled field, button and box in
    // adding order.
    virtual void setTabOrder(DialogHandle dialog, const std::vector<WidgetHandle>& widgets) = 0;

    virtual std::string widgetText(WidgetHandle widget) const = 0;
    virtual void setWidgetText(WidgetHandle widget, const std::string& text) = 0;
    virtual int widgetState(WidgetHandle widget) const = 0;
    virtual void setWidgetState(WidgetHandle widget, int state) = 0;
    virtual bool widgetEnabled(WidgetHandle widget) const = 0;
    // A disabled widget that has the focus loses it.
    virtual void setWidgetEnabled(WidgetHandle widget, bool enabled) = 0;
    virtual DialogRect widgetFrame(WidgetHandle widget) const = 0;
    virtual void setWidgetFrame(WidgetHandle widget, const DialogRect& frame) = 0;
    virtual void setWidgetBold(WidgetHandle widget, bool bold) = 0;
    virtual void setWidgetTooltip(WidgetHandle widget, const std::string& tooltip) = 0;
    virtual void setButtonKind(WidgetHandle widget, int kind) = 0;
    virtual void setJustification(WidgetHandle widget, int justification) = 0;

    // The keyboard focus of the widget's dialog moves to it (a field's text is selected whole).
    virtual void focusWidget(WidgetHandle widget) = 0;
    // The widget hands the focus back: the dialog then has no focused widget.
    virtual void unfocusWidget(WidgetHandle widget) = 0;
    virtual bool hasFocus(WidgetHandle widget) const = 0;

    // Shows the dialog and returns when it has ended; events go to the given object meanwhile.
    virtual void showModal(DialogHandle dialog, DialogEvents& events) = 0;
    // Ends the showing dialog once the event being handled returns; nothing when it is not shown.
    virtual void endModal(DialogHandle dialog) = 0;
};

}  // namespace hostapi
