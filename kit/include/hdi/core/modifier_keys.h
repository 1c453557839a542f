#pragma once

#include <cstdint>

namespace hdi::core {

enum class ModifierKey : std::uint32_t {
    shift = 1,
    alt = 2,
    control = 4,
};
// Whether key is among the held keys (bits as modifierKeys() gives them).
constexpr bool isHeld(std::uint32_t keys, ModifierKey key) {
    return (keys & static_cast<std::uint32_t>(key)) != 0;
}

// Bits of the modifier keys held now.
std::uint32_t modifierKeys();

}  // namespace hdi::core
