// What the user changed between two tool events survives the undo of the first one.
//
// The journal keeps whole before-images, so restoring art that the module changed and that the
// user then changed again (a path added to the layer the preview was drawn on, a deselect of the
// paths the mover moved) would take the user's change back with the module's. Such art got an
// after-image at the user's first change; when recording resumes, each field the user changed
// since then (now differs from after) goes into the before-image, merged with it.
//
// A user between tool events adds art (on top of a group), selects and deselects: so group
// membership and the selection are carried. The user's own operations change no other field of
// existing art; the selection of a path whose points the module added or removed is not carried
// (its indices no longer match), it goes back with the path.
#include <unordered_set>

#include "art_store.h"

namespace host::detail {

using hostapi::ArtHandle;

namespace {

// Members the user removed stay out; members the user put in (made, or moved here) go on top, in
// their order, as the user's operations place them.
std::vector<ArtHandle> carriedChildren(const std::vector<ArtHandle>& before,
                                       const std::vector<ArtHandle>& after,
                                       const std::vector<ArtHandle>& now) {
    const std::unordered_set<ArtHandle> inAfter(after.begin(), after.end());
    const std::unordered_set<ArtHandle> inNow(now.begin(), now.end());
    std::vector<ArtHandle> children;
    for (ArtHandle child : before) {
        if (inAfter.contains(child) == inNow.contains(child)) children.push_back(child);
    }
    for (ArtHandle child : now) {
        if (!inAfter.contains(child)) children.push_back(child);
    }
    return children;
}

void carry(Node& before, const Node& after, const Node& now) {
    if (now.children != after.children) {
        before.children = carriedChildren(before.children, after.children, now.children);
    }
    // Bit by bit: a bit the user set or cleared is set or cleared, the others stay as they were.
    const std::size_t count = before.selection().size();
    if (after.selection().size() == count && now.selection().size() == count) {
        std::vector<std::uint8_t>& carried = before.changeSelection();
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t changed = now.selection()[i] ^ after.selection()[i];
            carried[i] =
                static_cast<std::uint8_t>((carried[i] & ~changed) | (now.selection()[i] & changed));
        }
    }
    if (now.placedSelected != after.placedSelected) before.placedSelected = now.placedSelected;
}

}  // namespace

void ArtStore::carryPausedChanges() {
    if (artAfter_.empty()) return;
    for (std::size_t i = 0; i < artKept_; ++i) {
        ArtBefore& before = artBefore_[i];
        // Art the recording created goes in any case; of art whose points alone were kept, only
        // the points go back, and the user changes none.
        if (!before.existed || before.pointsOnly) continue;
        const auto after = artAfter_.find(before.handle);
        if (after == artAfter_.end()) continue;
        const Node* now = before.handle < art_.size() ? art_[before.handle].get() : nullptr;
        if (now == nullptr) {
            before.existed = false;  // removed by the user: it stays removed
        } else {
            carry(*before.image, after->second, *now);
        }
    }
    // The module's changes from here on are its own.
    artAfter_.clear();
}

}  // namespace host::detail
