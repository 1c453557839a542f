// Where art sits in its document: placing it by paint order, moving it, removing it.
#pragma once

#include <cstddef>
#include <string>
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
// Groups nest at most this deep (a group on a layer is at level 1). Every walk of the art tree
// (the SVG and dump writers, selection, hit test, moving, erasing) recurses, so the host refuses
// deeper nesting where art goes into a group instead of running out of stack on it later.
inline constexpr int maxGroupNesting = 100;
// Names art as a session's author counts it: "object N", numbered from 1 in paint order from the
// bottom of its document, every object counted and a group before its members; a layer's group is
// "the group of layer NAME". Art that no longer exists keeps its handle: "art 17".
std::string describeArt(const ArtStore& store, hostapi::ArtHandle art);
// How many groups deep art reaches, counting art itself when it is a group.
int groupHeight(const ArtStore& store, hostapi::ArtHandle art);
// Throws Misuse naming op when art reaching height groups deep, placed into parent, would nest
// groups deeper than maxGroupNesting.
void checkNesting(const ArtStore& store, std::string_view op, hostapi::ArtHandle parent,
                  int height);
void link(ArtStore& store, hostapi::ArtHandle art, Slot slot);
void unlink(ArtStore& store, hostapi::ArtHandle art);
// Erases art and everything inside it; art must already be unlinked from its parent.
void eraseTree(ArtStore& store, hostapi::ArtHandle art);
// True when art is ancestor or lies inside it.
bool isWithin(const ArtStore& store, hostapi::ArtHandle art, hostapi::ArtHandle ancestor);

}  // namespace host::detail
