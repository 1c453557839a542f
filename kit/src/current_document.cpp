// The current document: thin wrappers over the host's document suite.
#include "hdi/core/current_document.h"

#include "hdi/core/art.h"
#include "hdi/core/layer.h"
#include "host_access.h"

namespace hdi::core {

void CurrentDocument::deselectAll() {
    internal::documents("CurrentDocument::deselectAll").deselectAll(document_);
}

// Each call wraps the document's current layer group handle in a new Layer.
std::unique_ptr<Layer> CurrentDocument::currentLayer() const {
    return std::make_unique<Layer>(
        internal::documents("CurrentDocument::currentLayer").currentLayerGroup(document_));
}

bool CurrentDocument::hasSelectedArt() const {
    return internal::documents("CurrentDocument::hasSelectedArt").hasSelectedArt(document_);
}

// Each selected handle gets its own Art, in the order the host lists them, and an empty selection
// gives an empty vector. make_unique goes through Art's own operator new, which reuses freed Art
// blocks.
std::vector<std::unique_ptr<Art>> CurrentDocument::selectedArt() const {
    const std::vector<ArtHandle> handles =
        internal::documents("CurrentDocument::selectedArt").selectedArt(document_);
    std::vector<std::unique_ptr<Art>> art;
    art.reserve(handles.size());
    for (const auto handle : handles) {
        art.push_back(std::make_unique<Art>(handle));
    }
    return art;
}

}  // namespace hdi::core
