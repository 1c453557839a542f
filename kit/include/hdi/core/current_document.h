// The document the user works in.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hdi/core/art.h"

namespace hdi::core {

class Layer;

class CurrentDocument {
  public:
    explicit CurrentDocument(std::uint64_t hostDocument) : document_(hostDocument) {}

    void deselectAll();
    // The current layer as a new wrapper owned by the caller.
    std::unique_ptr<Layer> currentLayer() const;
    bool hasSelectedArt() const;
    // The selected art, each a new wrapper owned by the caller: wholly selected objects, and
    // paths of which only some points are selected.
    std::vector<std::unique_ptr<Art>> selectedArt() const;

  private:
    std::uint64_t document_;
};

}  // namespace hdi::core
