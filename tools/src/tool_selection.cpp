#include "hdi/core/cursor.h"
#include "trevale/axis.h"
#include "trevale/cad_tools_query.h"
#include "trevale/globals.h"
#include "trevale/plugin.h"

namespace trv {

// Choosing either tool, or choosing it again, shows the crosshair until the cursor moves; with
// the companion option on it also takes the axes from the companion's current view, or goes back
// to the isometric defaults when the companion cannot give one (never to the stored preferences).
void Plugin::onToolSelected() {
    lineCursor.enable();
    if (!theGlobals.useCadToolsSettings) return;
    if (queryCadToolsSettings()) {
        applyCadToolsAxes();
    } else {
        resetDefaultAxes();
    }
}

}  // namespace trv
