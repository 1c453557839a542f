#include "art_tree.h"

#include <algorithm>
#include <string>

#include "misuse.h"

namespace host::detail {

using hostapi::ArtHandle;
using hostapi::PaintOrder;

namespace {

std::size_t positionIn(const Node& parent, ArtHandle child) {
    auto it = std::find(parent.children.begin(), parent.children.end(), child);
    return static_cast<std::size_t>(it - parent.children.begin());
}

}  // namespace

Slot slotFor(const ArtStore& store, std::string_view op, PaintOrder order, ArtHandle reference) {
    const Node& ref = store.art(op, reference);
    switch (order) {
        case PaintOrder::above:
        case PaintOrder::below: {
            if (ref.parent == 0) {
                reportMisuse(op, "art " + std::to_string(reference) +
                                     " is a layer's group: nothing goes above or below it");
            }
            const std::size_t at = positionIn(*store.find(ref.parent), reference);
            return {ref.parent, order == PaintOrder::above ? at + 1 : at};
        }
        case PaintOrder::insideOnTop:
        case PaintOrder::insideOnBottom:
            if (ref.kind != hostapi::ArtKind::group) {
                reportMisuse(op, "art " + std::to_string(reference) +
                                     " is not a group: nothing goes inside it");
            }
            return {reference, order == PaintOrder::insideOnTop ? ref.children.size() : 0};
    }
    reportMisuse(op, "paint order " + std::to_string(static_cast<int>(order)) + " is unknown");
}

void link(ArtStore& store, ArtHandle art, Slot slot) {
    std::vector<ArtHandle>& children = store.change(slot.parent).children;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(slot.index), art);
    store.change(art).parent = slot.parent;
}

void unlink(ArtStore& store, ArtHandle art) {
    const ArtHandle parent = store.find(art)->parent;
    std::vector<ArtHandle>& children = store.change(parent).children;
    children.erase(std::find(children.begin(), children.end(), art));
    store.change(art).parent = 0;
}

void eraseTree(ArtStore& store, ArtHandle art) {
    // Copied: erasing the node frees its children list.
    const std::vector<ArtHandle> children = store.find(art)->children;
    for (ArtHandle child : children) eraseTree(store, child);
    store.erase(art);
}

bool isWithin(const ArtStore& store, ArtHandle art, ArtHandle ancestor) {
    for (const Node* node = store.find(art); node != nullptr; node = store.find(node->parent)) {
        if (node->handle == ancestor) return true;
        if (node->parent == 0) break;
    }
    return false;
}

}  // namespace host::detail
