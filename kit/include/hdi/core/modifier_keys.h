#pragma once

#include <cstdint>

namespace hdi::core {

enum ModifierKey : std::uint32_t {
    ShiftModifierKey = 1,
    AltModifierKey = 2,
    ControlModifierKey = 4,
};

// Bits of the modifier keys held now.
std::uint32_t modifierKeys();

}  // namespace hdi::core
