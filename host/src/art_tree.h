// Where art sits in its document: placing it by paint order, moving it, removing it.
#pragma once

#include <cstddef>
#include <string_view>

#include "art_store.h"

namespace host::detail {

// A position among a group's children: index 0 is the bottom.
struct Slot {
    hostapi::ArtHandle parent = 0;
    std::size_t index = 0;
};

// Where art placed by order relative to reference goes. Throws Misuse when reference names no
// art, is a layer's group for above/below, or is not a group for inside orders.
Slot slotFor(const ArtStore& store, std::string_view op, hostapi::PaintOrder order,
             hostapi::ArtHandle reference);
void link(ArtStore& store, hostapi::ArtHandle art, Slot slot);
void unlink(ArtStore& store, hostapi::ArtHandle art);
// Erases art and everything inside it; art must already be unlinked from its parent.
void eraseTree(ArtStore& store, hostapi::ArtHandle art);
// True when art is ancestor or lies inside it.
bool isWithin(const ArtStore& store, hostapi::ArtHandle art, hostapi::ArtHandle ancestor);

}  // namespace host::detail
