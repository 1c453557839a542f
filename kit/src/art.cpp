/*
 * Wraps a host art handle: it creates art next to another item or in the current layer, reports
 * its kind, and selects, moves or disposes of it through the host's art suite. The two local
 * translators map the kit's art kinds and paint orders to the host's. Any value a switch does not
 * name falls through to path or insideOnTop, and artType likewise reports any host kind other than
 * group or placed as a path.
 */
#include "hdi/core/art.h"

#include "hdi/core/art_path.h"
#include "host_access.h"

namespace hdi::core {
namespace {

hostapi::ArtKind toHost(ArtType type) {
    switch (type) {
        case ArtType::group:
            return hostapi::ArtKind::group;
        case ArtType::placed:
            return hostapi::ArtKind::placed;
        case ArtType::path:
            break;
    }
    return hostapi::ArtKind::path;
}

hostapi::PaintOrder toHost(PaintOrder order) {
    switch (order) {
        case PaintOrder::above:
            return hostapi::PaintOrder::above;
        case PaintOrder::below:
            return hostapi::PaintOrder::below;
        case PaintOrder::insideOnBottom:
            return hostapi::PaintOrder::insideOnBottom;
        case PaintOrder::insideOnTop:
            break;
    }
    return hostapi::PaintOrder::insideOnTop;
}

}  // namespace

Art::Art(ArtType type, PaintOrder order, const Art* reference) {
    hostapi::PaintOrder hostOrder = toHost(order);
    hostapi::ArtHandle referenceHandle = 0;
    if (reference != nullptr) {
        referenceHandle = reference->hostHandle();
    } else {
        // "Above" or "below" nothing in particular: the top or the bottom of the current layer.
        const hostapi::DocumentSuite& documents = internal::documents("Art::Art");
        referenceHandle = documents.currentLayerGroup(documents.currentDocument());
        const bool onTop = order == PaintOrder::above || order == PaintOrder::insideOnTop;
        // Only above and insideOnTop go to the top; below, insideOnBottom and any other order put
        // the new art at the bottom of the layer group.
        hostOrder = onTop ? hostapi::PaintOrder::insideOnTop : hostapi::PaintOrder::insideOnBottom;
    }
    // With a reference item, its translated order is passed to the host unchanged, so the new art
    // lands relative to that item.
    handle_ = internal::art("Art::Art").newArt(toHost(type), hostOrder, referenceHandle);
}

ArtPath Art::path() const {
    return ArtPath(handle_);
}

ArtType Art::artType() const {
    switch (internal::art("Art::artType").artKind(handle_)) {
        case hostapi::ArtKind::group:
            return ArtType::group;
        case hostapi::ArtKind::placed:
            return ArtType::placed;
        case hostapi::ArtKind::path:
            break;
    }
    return ArtType::path;
}

void Art::dispose() {
    internal::art("Art::dispose").disposeArt(handle_);
    // A zero handle afterwards marks this object as holding no art.
    handle_ = 0;
}

void Art::select() {
    internal::art("Art::select").selectArt(handle_, true);
}

void Art::moveBetween(ArtboardPoint to, ArtboardPoint from) {
    // Equal points skip the host call; otherwise moving from (10, 20) to (15, 5) translates the
    // art by 5 along x and -15 along y.
    if (to == from) {
        return;
    }
    internal::art("Art::moveBetween").translateArt(handle_, to.x - from.x, to.y - from.y);
}

}  // namespace hdi::core
