#include "pref_node_pool.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

namespace hdi::core::internal {

// A chain of blocks carved from the front; a node's memory is never reused, the blocks are freed
// together.
struct PrefNodePool::Blocks {
    struct Block {
        Block* previous;
    };
    static constexpr std::size_t firstSize = 4096;
    static constexpr std::size_t largestSize = 64 * 1024;  // below the size malloc maps on its own

    // While the pool makes nodes it holds the blocks with a weight of its own, and counts the
    // nodes it makes apart, without an atomic operation for each; when it is done it trades its
    // weight for that count. Nodes freed meanwhile (a member read twice) take one off each.
    static constexpr std::size_t poolWeight = std::size_t{1} << 62;
    std::atomic<std::size_t> holders{poolWeight};
    std::size_t made = 0;
    Block* last = nullptr;
    std::byte* cursor = nullptr;
    std::byte* limit = nullptr;
    std::size_t nextSize = firstSize;

    ~Blocks() {
        while (last != nullptr) {
            Block* const previous = last->previous;
            ::operator delete(last);
            last = previous;
        }
    }

    void* take(std::size_t size, std::size_t alignment) {
        auto at = reinterpret_cast<std::uintptr_t>(cursor);
        at = (at + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
        if (cursor == nullptr || at + size > reinterpret_cast<std::uintptr_t>(limit)) {
            const std::size_t blockSize = std::max(nextSize, sizeof(Block) + size + alignment);
            nextSize = std::min(nextSize * 2, largestSize);
            auto* block = static_cast<Block*>(::operator new(blockSize));
            block->previous = last;
            last = block;
            cursor = reinterpret_cast<std::byte*>(block + 1);
            limit = reinterpret_cast<std::byte*>(block) + blockSize;
            at = reinterpret_cast<std::uintptr_t>(cursor);
            at = (at + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
        }
        cursor = reinterpret_cast<std::byte*>(at + size);
        ++made;
        return reinterpret_cast<void*>(at);
    }

    // Whoever lets go last frees the blocks: a node, or the pool when no node is left.
    void release(std::size_t count = 1) {
        if (holders.fetch_sub(count, std::memory_order_acq_rel) == count) delete this;
    }

    // The pool is done making nodes: the blocks are held by the nodes alone.
    void releasePool() {
        holders.fetch_add(made, std::memory_order_relaxed);
        release(poolWeight);
    }
};

namespace {

// Hands out the pool's memory to std::allocate_shared; giving a node's memory back only counts it.
template <class T>
struct PoolAllocator {
    using value_type = T;

    explicit PoolAllocator(PrefNodePool::Blocks* pool) noexcept : blocks(pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : blocks(other.blocks) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(blocks->take(count * sizeof(T), alignof(T)));
    }
    void deallocate(T*, std::size_t) noexcept { blocks->release(); }

    template <class U>
    bool operator==(const PoolAllocator<U>& other) const noexcept {
        return blocks == other.blocks;
    }

    PrefNodePool::Blocks* blocks;
};

}  // namespace

PrefNodePool::PrefNodePool() : blocks_(new Blocks) {}

PrefNodePool::~PrefNodePool() {
    blocks_->releasePool();
}

PrefNodePtr PrefNodePool::make(PrefNode::Kind kind) {
    return std::allocate_shared<PrefNode>(PoolAllocator<PrefNode>(blocks_), kind);
}

}  // namespace hdi::core::internal
