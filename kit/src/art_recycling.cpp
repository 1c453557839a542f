// The memory of Art objects, kept for reuse.
//
// The kit runs on the host's main thread only, so the list of spare blocks needs no lock. Its state
// is plain data that outlives every object of the module: an Art freed after the module's static
// objects are gone (while the host unloads it) goes straight back to the allocator.
#include <new>

#include "hdi/core/art.h"

namespace hdi::core {
namespace {

struct SpareBlock {
    SpareBlock* next;
};

constexpr std::size_t blockSize = sizeof(Art) > sizeof(SpareBlock) ? sizeof(Art)
                                                                   : sizeof(SpareBlock);
// Enough for the selection of a very large drawing; beyond it blocks go back to the allocator.
constexpr std::size_t mostSpares = 1 << 16;

struct Spares {
    SpareBlock* first = nullptr;
    std::size_t count = 0;
    bool closed = false;  // the module is being unloaded
};
constinit Spares spares;

// Hands the spare blocks back when the module is unloaded, so that loading it again and again
// keeps nothing.
struct ReleaseAtUnload {
    ~ReleaseAtUnload() {
        while (spares.first != nullptr) {
            SpareBlock* next = spares.first->next;
            ::operator delete(spares.first);
            spares.first = next;
        }
        spares.count = 0;
        spares.closed = true;
    }
} releaseAtUnload;

}  // namespace

void* Art::operator new(std::size_t size) {
    if (size == sizeof(Art) && spares.first != nullptr) {
        SpareBlock* block = spares.first;
        spares.first = block->next;
        --spares.count;
        return block;
    }
    return ::operator new(size == sizeof(Art) ? blockSize : size);
}

void Art::operator delete(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) return;
    if (size != sizeof(Art) || spares.closed || spares.count >= mostSpares) {
        ::operator delete(memory);
        return;
    }
    spares.first = new (memory) SpareBlock{spares.first};
    ++spares.count;
}

}  // namespace hdi::core
