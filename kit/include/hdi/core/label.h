// Static text, or a picture, that the user can click.
#pragma once

#include "hdi/core/image_with_rollover_ids.h"
#include "hdi/core/widget.h"

namespace hdi::core {

class Label : public Widget {
  public:
    // The kit's height of a text label.
    static constexpr double defaultHeight = 14;

    Label();
    Label(const Point& location, const std::string& text, double width);
    // A picture label filling the frame.
    Label(const Rect& frame, const ImageWithRolloverIDs& images);

    void setBold(bool bold);
    // Runs when the user clicks the label.
    void setClickCallback(const Callback& callback);
};

}  // namespace hdi::core
