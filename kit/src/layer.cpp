/*
 * Gives the layer's group as a new Art wrapper around the group handle the layer keeps.
 */
#include "hdi/core/layer.h"

#include "hdi/core/art.h"

namespace hdi::core {

std::unique_ptr<Art> Layer::artGroup() const {
    return std::make_unique<Art>(group_);
}

}  // namespace hdi::core
