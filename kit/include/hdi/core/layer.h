// A layer of a document.
#pragma once

#include <memory>

#include "hdi/core/art.h"
#include "hdi/core/host_handles.h"

namespace hdi::core {

class Layer {
  public:
    explicit Layer(ArtHandle artGroup) : group_(artGroup) {}
    // The group that holds the layer's art, as a new wrapper owned by the caller.
    std::unique_ptr<Art> artGroup() const;
    // The host's handle of the layer, for messages to other plug-ins about it. The host names a
    // layer by its art group.
    ArtHandle hostHandle() const { return group_; }

  private:
    ArtHandle group_;
};

}  // namespace hdi::core
