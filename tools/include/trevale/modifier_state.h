#pragma once

// Stores the modifier keys held now in the global state (Shift, Alt, Control); both tools do this
// first thing at every drag event, before the axis constraint reads them.
void readModifierKeys();
