// Numbers in a message block, little-endian whatever this machine's byte order: the blocks follow
// the layout plug-ins on the real platform exchange.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace host {

inline std::uint64_t loadLittleEndian(const std::byte* at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | std::to_integer<std::uint64_t>(at[i]);
    return value;
}

inline void storeLittleEndian(std::byte* at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        at[i] = static_cast<std::byte>(value & 0xff);
        value >>= 8;
    }
}

inline void storeInt16(std::byte* at, std::int16_t value) {
    storeLittleEndian(at, static_cast<std::uint16_t>(value), 2);
}

inline void storeDouble(std::byte* at, double value) {
    storeLittleEndian(at, std::bit_cast<std::uint64_t>(value), 8);
}

}  // namespace host
