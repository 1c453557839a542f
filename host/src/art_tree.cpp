/*
 * Keeps each document's art tree consistent: link and unlink change a node's parent field and its
 * parent's children list together, and slotFor turns a paint order into the parent and index that
 * link expects. A layer's group is the root of its layer's tree and is marked by parent 0.
 * groupHeight, levelOf and checkNesting together keep group nesting within maxGroupNesting before
 * art is placed. describeArt, eraseTree and isWithin walk the same trees, and children lists run
 * bottom to top with index 0 painted first.
 */
#include "art_tree.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "misuse.h"

namespace host::detail {

using hostapi::ArtHandle;
using hostapi::PaintOrder;

namespace {

// The index of child in parent's children list; link and unlink keep a node listed by its parent,
// so a reference found through its own parent field is present.
std::size_t positionIn(const Node& parent, ArtHandle child) {
    auto it = std::find(parent.children.begin(), parent.children.end(), child);
    return static_cast<std::size_t>(it - parent.children.begin());
}

// The level of group among nested groups: 0 for a layer's group.
int levelOf(const ArtStore& store, ArtHandle group) {
    // Counts parent steps up to the layer's group, whose parent is 0, so a group directly on a
    // layer is level 1; group must name stored art.
    int level = 0;
    for (const Node* node = store.find(group); node->parent != 0; node = store.find(node->parent))
        ++level;
    return level;
}

}  // namespace

// Walked with a list, not recursion, like nothing else here needs to be: it is what keeps the
// other walks shallow.
int groupHeight(const ArtStore& store, ArtHandle art) {
    // Only group nodes raise the height, so it stays 0 when art is not a group; a group holding a
    // group holding a path reaches level 2, giving height 2.
    int height = 0;
    std::vector<std::pair<ArtHandle, int>> pending{{art, 1}};
    while (!pending.empty()) {
        const auto [handle, level] = pending.back();
        pending.pop_back();
        const Node& node = *store.find(handle);
        if (node.kind != hostapi::ArtKind::group) continue;
        height = std::max(height, level);
        for (ArtHandle child : node.children) pending.emplace_back(child, level + 1);
    }
    return height;
}

std::string describeArt(const ArtStore& store, ArtHandle art) {
    const Node* node = store.find(art);
    if (node == nullptr) return "art " + std::to_string(art);
    const DocumentState* state = nullptr;
    if (auto it = store.documents().find(node->document); it != store.documents().end())
        state = &it->second;
    if (state == nullptr) return "art " + std::to_string(art);
    // The count carries on across layers instead of restarting, so each number is unique within
    // the document.
    int number = 0;
    for (const Layer& layer : state->layers) {
        if (layer.group == art) return "the group of layer \"" + layer.name + "\"";
        // Bottom to top, a group before its members: the next child to visit is on the top.
        std::vector<ArtHandle> pending(store.find(layer.group)->children.rbegin(),
                                       store.find(layer.group)->children.rend());
        // Popping from the back yields a node, then its children are pushed reversed so its bottom
        // child pops next. Example: a layer holding group A (containing B) and then C numbers A 1,
        // B 2, C 3.
        while (!pending.empty()) {
            const ArtHandle handle = pending.back();
            pending.pop_back();
            ++number;
            if (handle == art) return "object " + std::to_string(number);
            const Node& visited = *store.find(handle);
            pending.insert(pending.end(), visited.children.rbegin(), visited.children.rend());
        }
    }
    // Reached when none of the document's layer trees holds art.
    return "art " + std::to_string(art);
}

void checkNesting(const ArtStore& store, std::string_view op, ArtHandle parent, int height) {
    // Example: a group that holds a group (height 2) placed into a group on a layer (level 1)
    // gives deepest 3.
    const int deepest = levelOf(store, parent) + height;
    if (deepest > maxGroupNesting) {
        reportMisuse(op, "groups would nest " + std::to_string(deepest) + " deep (at most " +
                             std::to_string(maxGroupNesting) + ")");
    }
}

Slot slotFor(const ArtStore& store, std::string_view op, PaintOrder order, ArtHandle reference) {
    const Node& ref = store.art(op, reference);
    switch (order) {
        case PaintOrder::above:
        case PaintOrder::below: {
            // Only a layer's group has parent 0, so the reference has no siblings to stand beside.
            if (ref.parent == 0) {
                reportMisuse(op, "the reference is " + describeArt(store, reference) +
                                     ": nothing goes above or below it");
            }
            const std::size_t at = positionIn(*store.find(ref.parent), reference);
            // above takes the index just past the reference; below takes the reference's own
            // index, so link pushes the reference up by one.
            return {ref.parent, order == PaintOrder::above ? at + 1 : at};
        }
        case PaintOrder::insideOnTop:
        case PaintOrder::insideOnBottom:
            if (ref.kind != hostapi::ArtKind::group) {
                reportMisuse(
                    op, describeArt(store, reference) + " is not a group: nothing goes inside it");
            }
            // insideOnTop appends past the last child, which is the top; insideOnBottom goes to
            // index 0.
            return {reference, order == PaintOrder::insideOnTop ? ref.children.size() : 0};
    }
    // Reached only for an order value outside the enumerators.
    reportMisuse(op, "paint order " + std::to_string(static_cast<int>(order)) + " is unknown");
}

void link(ArtStore& store, ArtHandle art, Slot slot) {
    std::vector<ArtHandle>& children = store.change(slot.parent).children;
    // slot.index must be at most the children count; the list and the parent field both change
    // before returning, so they agree.
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(slot.index), art);
    store.change(art).parent = slot.parent;
}

void unlink(ArtStore& store, ArtHandle art) {
    const ArtHandle parent = store.find(art)->parent;
    std::vector<ArtHandle>& children = store.change(parent).children;
    children.erase(std::find(children.begin(), children.end(), art));
    // Parent 0 marks art as unlinked, the state eraseTree requires.
    store.change(art).parent = 0;
}

void eraseTree(ArtStore& store, ArtHandle art) {
    // Copied: erasing the node frees its children list.
    const std::vector<ArtHandle> children = store.find(art)->children;
    // Recursion depth is bounded by the nesting that checkNesting enforces.
    for (ArtHandle child : children) eraseTree(store, child);
    store.erase(art);
}

bool isWithin(const ArtStore& store, ArtHandle art, ArtHandle ancestor) {
    // Starts at art itself, so art counts as within itself; the walk stops at the layer's group,
    // and art that is not stored gives false.
    for (const Node* node = store.find(art); node != nullptr; node = store.find(node->parent)) {
        if (node->handle == ancestor) return true;
        if (node->parent == 0) break;
    }
    return false;
}

}  // namespace host::detail
