// The memory of Art objects, kept for reuse.
//
// The kit runs on the host's main thread only, so the list of spare blocks needs no lock. Its state
// is plain data that outlives every object of the module: an Art freed after the module's static
// objects are gone (while the host unloads it) goes straight back to the allocator.
#include <cstdlib>
#include <new>

#include "hdi/core/art.h"

namespace hdi::core {
namespace {

// Enough for the selection of a very large drawing; beyond it blocks go back to the allocator.
constexpr std::size_t mostSpares = 1 << 16;

// The spare blocks' addresses side by side, not chained through the blocks: taking thousands of
// them at a drag event then reads one list, not every block in turn.
struct Spares {
    void** blocks = nullptr;  // from std::malloc
    std::size_t count = 0;
    std::size_t capacity = 0;
    bool closed = false;  // the module is being unloaded
};
constinit Spares spares;

// Room for one more spare; false when there is none to be had.
bool makeRoom() {
    if (spares.count < spares.capacity) return true;
    const std::size_t capacity = spares.capacity == 0 ? 256 : 2 * spares.capacity;
    void* grown = std::realloc(static_cast<void*>(spares.blocks), capacity * sizeof(void*));
    if (grown == nullptr) return false;
    spares.blocks = static_cast<void**>(grown);
    spares.capacity = capacity;
    return true;
}

// Hands the spare blocks back when the module is unloaded, so that loading it again and again
// keeps nothing.
struct ReleaseAtUnload {
    ~ReleaseAtUnload() {
        for (std::size_t i = 0; i < spares.count; ++i) ::operator delete(spares.blocks[i]);
        std::free(static_cast<void*>(spares.blocks));
        spares = Spares{};
        spares.closed = true;
    }
} releaseAtUnload;

}  // namespace

void* Art::operator new(std::size_t size) {
    if (size == sizeof(Art) && spares.count > 0) return spares.blocks[--spares.count];
    return ::operator new(size);
}

void Art::operator delete(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) return;
    if (size != sizeof(Art) || spares.closed || spares.count >= mostSpares || !makeRoom()) {
        ::operator delete(memory);
        return;
    }
    spares.blocks[spares.count++] = memory;
}

}  // namespace hdi::core
