/*
 * Builds the style for an unjoined new line: no fill, and a black stroke half a unit wide with
 * round caps and joins, no overprint and the default dash.
 */
#include "trevale/line_style.h"

hdi::core::PathStyle lineStyle() {
    hdi::core::PathStyle style;
    style.fillPaint = false;
    style.fill.color = hdi::core::ArtColor::none();
    style.fill.overprint = false;
    style.strokePaint = true;
    style.stroke.color = hdi::core::ArtColor();  // gray 1.0: full black
    style.stroke.overprint = false;
    style.stroke.width = 0.5;
    style.stroke.cap = hdi::core::StrokeCap::round;
    style.stroke.join = hdi::core::StrokeJoin::round;
    style.stroke.miterLimit = 1.0;
    style.stroke.dash = hdi::core::DashStyle();
    return style;
}
