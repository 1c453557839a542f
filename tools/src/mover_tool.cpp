// The mover tool: moves the selection by a drag held to the axis directions, with a long guide
// line through the start while the drag goes on.
#include "hdi/core/new_line_path.h"
#include "trevale/axis.h"
#include "trevale/globals.h"
#include "trevale/modifier_state.h"
#include "trevale/move_selection.h"
#include "trevale/plugin.h"

namespace trv {
namespace {
constexpr double guideHalfLength = 7200;  // artboard units each way from the start
}  // namespace

void Plugin::trackMoverTool() {
    moverCursor.enable();
}

void Plugin::moverMouseDown() {
    moverDownCursor.enable();
    theGlobals.startPoint = moverTool.cursorLocation();
    theGlobals.dragging = false;
}

void Plugin::moverMouseDrag() {
    readModifierKeys();

    const hdi::core::ArtboardPoint current = moverTool.cursorLocation();
    const hdi::core::Angle direction = constrainedDirection(theGlobals.startPoint, current);
    theGlobals.endPoint = constrainedEndPoint(theGlobals.startPoint, current);

    if (theGlobals.dragging) {
        hdi::core::ArtboardPoint p1 = theGlobals.startPoint;
        p1.move(guideHalfLength, direction);
        hdi::core::ArtboardPoint p2 = p1;
        p2.rotate(theGlobals.startPoint, hdi::core::Angle::pi());
        hdi::core::newLinePath(p1, p2);  // a preview, like the move itself
    }
    moveSelection();
    theGlobals.dragging = true;
}

void Plugin::moverMouseUp() {
    if (theGlobals.dragging) {
        // The final move, from the release location and without a guide line.
        theGlobals.dragging = false;
        moverMouseDrag();
    }
    moverTool.clearRecordedPoints();
    lineCursor.enable();
    theGlobals.endPoint = hdi::core::ArtboardPoint(0, 0);
    theGlobals.startPoint = hdi::core::ArtboardPoint(0, 0);
    theGlobals.dragging = false;
    theGlobals.hitPath = 0;
}

}  // namespace trv
