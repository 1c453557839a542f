#include "trevale/plugin.h"

namespace trv {

// Choosing either tool shows the crosshair until the cursor moves.
void Plugin::onToolSelected() {
    lineCursor.enable();
}

}  // namespace trv
