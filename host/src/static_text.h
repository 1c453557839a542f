// Static text as a host draws it in a dialog: broken into lines at blanks so that each fits the
// width of its frame (a word wider than the frame is broken between characters), and at line
// feeds. Widths are measured with the advance widths of DejaVu Sans, the face the dialog pictures
// name first.
#pragma once

#include <string>
#include <vector>

namespace host::detail {

// The width in points of text set in DejaVu Sans (bold or regular) at fontSize.
double textWidth(const std::string& text, double fontSize, bool bold);

// The lines text falls into within width; always at least one.
std::vector<std::string> wrapStaticText(const std::string& text, double width, double fontSize,
                                        bool bold);

}  // namespace host::detail
