// A widget of a dialog. Copies of a Widget name the same widget: assigning a newly built widget to
// a member takes it over, and a dialog it was added to keeps it alive.
//
// Until a widget is added to a dialog the kit keeps what it is built with; from then on the host
// holds it, and reading a text or state gives what the user left there. Nothing the program sets
// runs a callback of the widget.
#pragma once

#include <memory>
#include <string>

#include "hdi/core/callback.h"
#include "hdi/core/dialog_geometry.h"

namespace hdi::core {

namespace internal {
struct WidgetData;
}

class Widget {
  public:
    // An empty widget, which names none; every operation on it does nothing.
    Widget();
    virtual ~Widget();
    Widget(const Widget& other);
    Widget& operator=(const Widget& other);

    bool isEmpty() const;
    // UTF-8.
    std::string text() const;
    void setText(const std::string& text);
    bool enabled() const;
    void setEnabled(bool enabled);
    // Gives the widget the keyboard focus of its dialog; a disabled widget does not take it.
    void focus();
    // Hands the keyboard focus back from the widget, when it has it.
    void unfocus();
    bool hasFocus() const;
    // The widget's frame as placed, also before its dialog is first shown.
    Rect frame() const;
    void setHeight(double height);
    void setTooltip(const std::string& tooltip);

  protected:
    explicit Widget(std::shared_ptr<internal::WidgetData> data);
    void keepClickCallback(const Callback& callback);
    internal::WidgetData* data() const { return data_.get(); }

  private:
    friend class WidgetAccess;
    std::shared_ptr<internal::WidgetData> data_;
};

}  // namespace hdi::core
