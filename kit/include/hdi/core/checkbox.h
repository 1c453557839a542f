// A check box with its title. State 1 is ticked, 0 clear.
#pragma once

#include "hdi/core/widget.h"

namespace hdi::core {

class Checkbox : public Widget {
  public:
    static constexpr double defaultHeight = 18;

    Checkbox();
    Checkbox(const Point& location, const std::string& title, double width, int state);

    int state() const;
    // Runs no callback.
    void setState(int state);
    // Runs when the user clicks the box, after the kit has toggled its state.
    void setClickCallback(const Callback& callback);
};

}  // namespace hdi::core
