// Fields of a message block to the companion CAD plug-in, little-endian whatever this machine's
// byte order, at byte offsets from the start of the block.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace trv {

inline std::uint64_t loadLittleEndian(const std::byte* block, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | std::to_integer<std::uint64_t>(block[at + i]);
    }
    return value;
}

inline void storeLittleEndian(std::byte* block, std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        block[at + i] = static_cast<std::byte>(value & 0xff);
        value >>= 8;
    }
}

inline std::int16_t loadInt16(const std::byte* block, std::size_t at) {
    return static_cast<std::int16_t>(loadLittleEndian(block, at, 2));
}

inline double loadDouble(const std::byte* block, std::size_t at) {
    return std::bit_cast<double>(loadLittleEndian(block, at, 8));
}

inline bool loadFlag(const std::byte* block, std::size_t at) {
    return block[at] != std::byte{0};
}

}  // namespace trv
