// One line of editable text.
#pragma once

#include "hdi/core/widget.h"

namespace hdi::core {

class TextField : public Widget {
  public:
    static constexpr double defaultHeight = 22;
    static constexpr int LeftJustify = 10;
    static constexpr int CenterJustify = 20;
    static constexpr int RightJustify = 30;

    TextField();
    TextField(const Point& location, const std::string& text, double width);

    void setJustification(int justification);
    // Runs after every change the user makes to the text, never for text the program sets.
    void setValueChangingCallback(const Callback& callback);
    // Runs when the field loses the keyboard focus while its dialog shows, whether the user moves
    // it or the program does (focusing another widget, unfocusing or disabling this one), and when
    // Enter is typed in it.
    void setValueChangedCallback(const Callback& callback);
    // The UTF-8 text of the last character typed into the field, control characters included
    // (Backspace is the single byte 8); empty until one is typed. Delete and the arrow keys type
    // none and leave it.
    std::string lastKey() const;
};

}  // namespace hdi::core
