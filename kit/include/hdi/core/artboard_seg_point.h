// One point of a path: its anchor, the control point of the incoming bezier (in) and that of the
// outgoing bezier (out), and whether it is a corner. A control point equal to its anchor is
// retracted. A default one has all three points at (0, 0) and corner clear.
#pragma once

#include "hdi/core/artboard_point.h"

namespace hdi::core {

struct ArtboardSegPoint {
    ArtboardPoint anchor;
    ArtboardPoint in;
    ArtboardPoint out;
    bool corner = false;

    bool operator==(const ArtboardSegPoint& other) const = default;
};

}  // namespace hdi::core
