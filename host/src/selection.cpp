// What is selected: points of paths (anchor, in, out), placed art as a whole, groups through
// their members.
#include <algorithm>
#include <string>

#include "art_store.h"
#include "art_tree.h"
#include "host/documents.h"
#include "misuse.h"

namespace host {

using detail::ArtStore;
using detail::Node;
using hostapi::ArtHandle;
using hostapi::ArtKind;

namespace {

// All selection bits a point can carry; selecting a path sets all three on every point.
constexpr std::uint8_t allBits =
    hostapi::selectedAnchor | hostapi::selectedIn | hostapi::selectedOut;

// A path counts when any bit of its points is set, placed art by its own flag, and a group when
// any member does, searched down through nested groups.
bool anySelected(const ArtStore& store, const Node& node) {
    switch (node.kind) {
        case ArtKind::path:
            return node.selectionBitsOfAny() != 0;
        case ArtKind::placed:
            return node.placedSelected;
        case ArtKind::group:
            return std::any_of(node.children.begin(), node.children.end(), [&](ArtHandle child) {
                return anySelected(store, *store.find(child));
            });
    }
    // Reached only by a kind the switch does not list.
    return false;
}

// An empty path or group counts as not selected: there is nothing in it to select.
bool pathWhollySelected(const Node& path) {
    // Only the anchor bit of the combined bits is tested, so the handle bits do not decide whether
    // the path is wholly selected.
    return !path.selection().empty() && (path.selectionBitsOfAll() & hostapi::selectedAnchor) != 0;
}

bool whollySelected(const ArtStore& store, const Node& node) {
    switch (node.kind) {
        case ArtKind::path:
            return pathWhollySelected(node);
        case ArtKind::placed:
            return node.placedSelected;
        case ArtKind::group:
            // Without the empty check, all_of would call an empty group wholly selected.
            return !node.children.empty() &&
                   std::all_of(node.children.begin(), node.children.end(), [&](ArtHandle child) {
                       return whollySelected(store, *store.find(child));
                   });
    }
    return false;
}

// Changes only nodes whose state differs, so that deselecting a large document keeps the undo
// journal as small as what was selected.
void select(ArtStore& store, ArtHandle art, bool selected) {
    const Node& node = *store.find(art);
    switch (node.kind) {
        case ArtKind::path: {
            const std::uint8_t bits = selected ? allBits : 0;
            // change is called only when some point's bits differ; a path already in the wanted
            // state is left untouched.
            if (std::any_of(node.selection().begin(), node.selection().end(),
                            [&](std::uint8_t b) { return b != bits; })) {
                Node& changed = store.change(art);
                std::vector<std::uint8_t>& selection = changed.changeSelection();
                std::fill(selection.begin(), selection.end(), bits);
            }
            break;
        }
        case ArtKind::placed:
            if (node.placedSelected != selected) store.change(art).placedSelected = selected;
            break;
        case ArtKind::group:
            // A group has no flag of its own; its state is that of its members.
            for (ArtHandle child : node.children) select(store, child, selected);
            break;
    }
}

// A member that is wholly selected and not a path is listed as one item and not entered. A partly
// selected group is entered, so that its selected members are listed instead. An unselected placed
// item is skipped.
void collectSelected(const ArtStore& store, const Node& group, std::vector<ArtHandle>& out) {
    for (ArtHandle child : group.children) {
        const Node& node = *store.find(child);
        // A path is listed when any of its points is selected (when all are, so is any): one
        // look at its summary, as most of a large selection is paths.
        if (node.kind == ArtKind::path) {
            if (node.selectionBitsOfAny() != 0) out.push_back(child);
        } else if (whollySelected(store, node)) {
            out.push_back(child);
        } else if (node.kind == ArtKind::group) {
            collectSelected(store, node, out);
        }
    }
}

void checkIndex(const detail::ArtStore& store, std::string_view op, const Node& path,
                std::int16_t index) {
    // The sign is tested first, so the cast to size_t never sees a negative index.
    if (index < 0 || static_cast<std::size_t>(index) >= path.points.size()) {
        detail::reportMisuse(op, "point " + std::to_string(index) + " does not lie within the " +
                                     std::to_string(path.points.size()) + " points of " +
                                     detail::describeArt(store, path.handle));
    }
}

}  // namespace

void Documents::deselectAll(hostapi::DocumentHandle document) {
    // Each layer's group is cleared through select, which changes only what was selected.
    for (const detail::Layer& layer :
         store_->document("DocumentSuite::deselectAll", document).layers) {
        select(*store_, layer.group, false);
    }
}

bool Documents::hasSelectedArt(hostapi::DocumentHandle document) const {
    const auto& layers = store_->document("DocumentSuite::hasSelectedArt", document).layers;
    return std::any_of(layers.begin(), layers.end(), [&](const detail::Layer& layer) {
        return anySelected(*store_, *store_->find(layer.group));
    });
}

std::vector<ArtHandle> Documents::selectedArt(hostapi::DocumentHandle document) const {
    std::vector<ArtHandle> out;
    // Layers are containers, not art a module works on: their members are listed instead.
    for (const detail::Layer& layer :
         store_->document("DocumentSuite::selectedArt", document).layers) {
        collectSelected(*store_, *store_->find(layer.group), out);
    }
    return out;
}

void Documents::selectArt(ArtHandle art, bool selected) {
    // The handle is checked here before select dereferences what find returns.
    store_->art("ArtSuite::selectArt", art);
    select(*store_, art, selected);
}

bool Documents::isArtSelected(ArtHandle art) const {
    return anySelected(*store_, store_->art("ArtSuite::isArtSelected", art));
}

int Documents::segmentSelection(ArtHandle path, std::int16_t index) const {
    const Node& node = store_->path("PathSuite::segmentSelection", path);
    checkIndex(*store_, "PathSuite::segmentSelection", node, index);
    // Returns the raw bits, for example 5 for an anchor and its out handle.
    return node.selection()[static_cast<std::size_t>(index)];
}

bool Documents::allSegmentsSelected(ArtHandle path) const {
    return pathWhollySelected(store_->path("PathSuite::allSegmentsSelected", path));
}

void Documents::setSegmentSelection(ArtHandle path, std::int16_t index, int bits) {
    checkIndex(*store_, "setSegmentSelection", store_->path("setSegmentSelection", path), index);
    // Any mix of 1, 2 and 4 passes, with 0 clearing the point; -1 or 8 are refused.
    if (bits < 0 || bits > allBits) {
        detail::reportMisuse(
            "setSegmentSelection",
            "bits " + std::to_string(bits) + " are not a set of anchor (1), in (2), out (4)");
    }
    // Unlike select, this calls change even when the bits are already the same.
    store_->change(path).changeSelection()[static_cast<std::size_t>(index)] =
        static_cast<std::uint8_t>(bits);
}

}  // namespace host
