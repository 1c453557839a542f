/*
 * Builds the three kinds of ArtColor, each factory setting the kind and the channels that kind
 * uses.
 */
#include "hdi/core/path_style.h"

namespace hdi::core {

ArtColor ArtColor::none() {
    ArtColor color;
    color.kind_ = Kind::none;
    color.gray_ = 0;
    return color;
}

// Only the gray value is set; the kind stays at its default.
ArtColor ArtColor::gray(double value) {
    ArtColor color;
    color.gray_ = value;
    return color;
}

ArtColor ArtColor::rgb(double red, double green, double blue) {
    ArtColor color;
    color.kind_ = Kind::rgb;
    // An rgb colour carries a gray value of 0.
    color.gray_ = 0;
    color.red_ = red;
    color.green_ = green;
    color.blue_ = blue;
    return color;
}

}  // namespace hdi::core
