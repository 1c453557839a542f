// A piece of art in a document: a group, a path or placed art.
//
// An Art names the host's art by its handle and owns nothing: copying it names the same art, and
// destroying it leaves the art in the document. The host checks the handle at every use; one that
// names no art (also 0) is the caller's misuse and makes the host fail loudly.
#pragma once

#include <cstddef>

#include "hdi/core/artboard_point.h"
#include "hdi/core/host_handles.h"

namespace hdi::core {

class ArtPath;

// Kit codes of kinds of art.
enum class ArtType : int { group = 100, path = 110, placed = 140 };

// Where new art goes relative to its reference art.
enum class PaintOrder : int {
    above = 100,           // directly above the reference, in the same group
    below = 110,           // directly below the reference
    insideOnTop = 120,     // inside the reference group, above everything in it
    insideOnBottom = 130,  // inside the reference group, below everything in it
};

class Art {
  public:
    // Names existing art; the handle is checked when the art is used.
    explicit Art(ArtHandle handle) : handle_(handle) {}
    // Creates new, empty art of the given type placed relative to reference. Without reference
    // art the new art goes into the art group of the current document's current layer, on top
    // (above, insideOnTop) or at the bottom (below, insideOnBottom).
    Art(ArtType type, PaintOrder order, const Art* reference);

    ArtHandle hostHandle() const { return handle_; }
    // The same art seen as a path; callers pass paths only.
    ArtPath path() const;
    ArtType artType() const;

    // Removes the art (with everything inside it) from its document. This wrapper names no art
    // afterwards.
    void dispose();
    // Selects the art wholly: every point of a path, every member of a group.
    void select();
    // Moves the art by to - from; nothing happens when the two points are equal.
    void moveBetween(ArtboardPoint to, ArtboardPoint from);

    // A list of the selected art makes one Art for every selected object at every drag event and
    // frees them all again: the kit keeps their memory for the next list rather than hand
    // thousands of small blocks back to the allocator each time (art_recycling.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

  private:
    ArtHandle handle_ = 0;
};

}  // namespace hdi::core
