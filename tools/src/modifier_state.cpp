#include "trevale/modifier_state.h"

#include "hdi/core/modifier_keys.h"
#include "trevale/globals.h"

void readModifierKeys() {
    const std::uint32_t keys = hdi::core::modifierKeys();
    theGlobals.shiftDown = (keys & hdi::core::ShiftModifierKey) != 0;
    theGlobals.altDown = (keys & hdi::core::AltModifierKey) != 0;
    theGlobals.controlDown = (keys & hdi::core::ControlModifierKey) != 0;
}
