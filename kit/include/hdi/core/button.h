// A push button.
#pragma once

#include "hdi/core/widget.h"

namespace hdi::core {

class Button : public Widget {
  public:
    static constexpr double defaultHeight = 24;
    // Kinds for setType. No key is bound to a kind: Enter and Escape act through the dialog's
    // ButtonOptions only.
    static constexpr int CancelType = 10;
    static constexpr int DefaultType = 20;  // drawn with the default-button frame
    static constexpr int NormalType = 30;   // and any other code

    Button();
    Button(const Point& location, const std::string& title, double width);

    void setType(int type);
    // Runs when the user clicks the button.
    void setClickCallback(const Callback& callback);
};

}  // namespace hdi::core
