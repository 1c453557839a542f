#pragma once

#include <memory>

#include "hdi/core/art.h"
#include "hdi/core/artboard_point.h"

namespace hdi::core {

// A new open two-point path from start to end, above all other art (or above reference, when one
// is given), both points corners with their control points on their anchors, in the host's
// default style.
std::unique_ptr<Art> newLinePath(ArtboardPoint start, ArtboardPoint end,
                                 const Art* reference = nullptr);

}  // namespace hdi::core
