/*
 * Copies the held shift, alt and control keys into theGlobals from one host read; the line tool's
 * mouse-up flips auto-concatenation on controlDown.
 */
#include "trevale/modifier_state.h"

#include "hdi/core/modifier_keys.h"
#include "trevale/globals.h"

void readModifierKeys() {
    const std::uint32_t keys = hdi::core::modifierKeys();
    theGlobals.shiftDown = hdi::core::isHeld(keys, hdi::core::ModifierKey::shift);
    theGlobals.altDown = hdi::core::isHeld(keys, hdi::core::ModifierKey::alt);
    theGlobals.controlDown = hdi::core::isHeld(keys, hdi::core::ModifierKey::control);
}
