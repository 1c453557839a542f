// Holding a drag to the axes of an axonometric projection.
//
// The three axis directions live in theGlobals. From them come six drawing directions, compared
// in this order: Z, Y, X as stored, then Z folded into 90 .. 270, Y folded into 180 .. 360 and X
// folded into -90 .. 90 degrees (the axes' reverse directions whenever an axis lies outside that
// range). Directions are counter-clockwise on screen, 0 pointing right; artboard y grows downward.
#pragma once

#include "hdi/core/angle.h"
#include "hdi/core/artboard_point.h"

// The drawing direction nearest to direction; on a tie the earlier one in the order above.
hdi::core::Angle snapToAxis(hdi::core::Angle direction);

// The direction from start to current (0 when they are equal), held by the modifier keys of the
// last drag event: Shift to the nearest multiple of 45 degrees (Shift wins over Alt), Alt not at
// all, neither to the nearest drawing direction.
hdi::core::Angle constrainedDirection(hdi::core::ArtboardPoint start,
                                      hdi::core::ArtboardPoint current);

// Start moved along the constrained direction by the distance from start to current: the end
// point keeps the drag's length rather than projecting the cursor onto the direction.
hdi::core::ArtboardPoint constrainedEndPoint(hdi::core::ArtboardPoint start,
                                             hdi::core::ArtboardPoint current);

// Axes from the companion CAD plug-in's current view: Z as the view gives it, X = 180 - the
// view's X angle, Y = 90 degrees. No range check: the companion's values are used as they come.
void applyCadToolsAxes();

// The isometric defaults: Z 30, X 150, Y 90 degrees (not the values of the preferences file).
void resetDefaultAxes();
