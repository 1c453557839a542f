// CurrentDocument, Layer and newLinePath: thin wrappers over the host's document calls.
#include "hdi/core/art.h"
#include "hdi/core/current_document.h"
#include "hdi/core/illustrator.h"
#include "hdi/core/layer.h"
#include "hdi/core/new_line_path.h"
#include "host_access.h"

namespace hdi::core {

// Each call wraps the layer's group handle in a new Art that the caller owns.
std::unique_ptr<Art> Layer::artGroup() const {
    return std::make_unique<Art>(group_);
}

void CurrentDocument::deselectAll() {
    internal::host("CurrentDocument::deselectAll").deselectAll(document_);
}

// The Layer is built from the group handle that the host reports for this document's current
// layer.
std::unique_ptr<Layer> CurrentDocument::currentLayer() const {
    return std::make_unique<Layer>(
        internal::host("CurrentDocument::currentLayer").currentLayerGroup(document_));
}

bool CurrentDocument::hasSelectedArt() const {
    return internal::host("CurrentDocument::hasSelectedArt").hasSelectedArt(document_);
}

// Each handle becomes its own Art, kept in the host's order. An empty selection gives an empty
// vector.
std::vector<std::unique_ptr<Art>> CurrentDocument::selectedArt() const {
    const std::vector<ArtHandle> handles =
        internal::host("CurrentDocument::selectedArt").selectedArt(document_);
    std::vector<std::unique_ptr<Art>> art;
    art.reserve(handles.size());
    for (const auto handle : handles) {
        art.push_back(std::make_unique<Art>(handle));
    }
    return art;
}

std::unique_ptr<CurrentDocument> Illustrator::currentDocument() const {
    const auto document = internal::host("Illustrator::currentDocument").currentDocument();
    // A 0 handle yields null instead of a CurrentDocument wrapping nothing.
    if (document == 0) return nullptr;
    return std::make_unique<CurrentDocument>(document);
}

// Makes a two-point path in the current document and returns null when the host reports no
// document.
std::unique_ptr<Art> newLinePath(ArtboardPoint start, ArtboardPoint end, const Art* reference) {
    auto& host = internal::host("newLinePath");
    const auto document = host.currentDocument();
    if (document == 0) return nullptr;
    // Each end repeats its point in all three positions of its segment point.
    auto corner = [](ArtboardPoint p) {
        const hostapi::Point point{p.x, p.y};
        return hostapi::SegPoint{point, point, point, true};
    };
    const auto path = host.newPath(document, {corner(start), corner(end)});
    // With a reference, the new path is reordered above it in paint order; otherwise it stays
    // where the host put it.
    if (reference != nullptr) {
        host.reorderArt(path, hostapi::PaintOrder::above, reference->hostHandle());
    }
    return std::make_unique<Art>(path);
}

}  // namespace hdi::core
