// The line tool: one straight two-point path per gesture, from the point clicked (an anchor, a
// point on a path, or the canvas) in an axis direction, joined to the open path whose end was
// clicked or styled as a new line. A click on an open path's end that would join adds nothing.
#include <vector>

#include "hdi/core/art.h"
#include "hdi/core/art_path.h"
#include "hdi/core/artboard_seg_point.h"
#include "hdi/core/current_document.h"
#include "hdi/core/hit_data.h"
#include "hdi/core/illustrator.h"
#include "hdi/core/layer.h"
#include "hdi/core/new_line_path.h"
#include "trevale/axis.h"
#include "trevale/globals.h"
#include "trevale/join.h"
#include "trevale/line_style.h"
#include "trevale/modifier_state.h"
#include "trevale/plugin.h"

namespace trv {
namespace {

using hdi::core::ArtboardPoint;

constexpr double mouseDownHitTolerance = 3.0;  // view pixels
constexpr double dragHitTolerance = 2.0;       // view pixels
constexpr int hitRequest = hdi::core::HitRequest::anchorPoints | hdi::core::HitRequest::segments;
constexpr double joinTolerance = 0.5;
constexpr double joinMaxTurn = 155;
constexpr double joinSmoothing = 35;
constexpr double joinCollinearTolerance = 0;
constexpr double shortestKeptLine = 2.0;
constexpr double lengthFlatness = 0.01;

// The clicked path's points as they were before this gesture's mouse-down turned the path around
// (a click on its first anchor); empty when nothing was turned. A click that adds nothing writes
// them back, which gives the path back as it was whether or not the host's undo before the
// mouse-up already took the reversal back.
std::vector<hdi::core::ArtboardSegPoint> clickedPathBeforeReversal;

hdi::core::ArtboardSegPoint cornerAt(ArtboardPoint point) {
    hdi::core::ArtboardSegPoint segPoint;
    segPoint.anchor = point;
    segPoint.in = point;
    segPoint.out = point;
    return segPoint;
}

}  // namespace

void Plugin::trackLineTool() {
    lineCursor.enable();
}

void Plugin::lineMouseDown() {
    lineCursor.enable();
    const auto tool = hostPlugin->currentTool();
    const auto hit = tool ? tool->hitTest(0, hitRequest, mouseDownHitTolerance) : nullptr;
    if (!hit) return;

    theGlobals.hitPath = 0;
    theGlobals.joinCandidate = false;
    clickedPathBeforeReversal.clear();
    if (hit->isHit()) {
        const auto art = hit->art();
        theGlobals.hitPath = art->hostHandle();
        if (art->artType() == hdi::core::ArtType::path && !art->path().isClosed() &&
            hit->hitType() == hdi::core::HitType::anchorPoint) {
            hdi::core::ArtPath path = art->path();
            if (hit->segmentIndex() == 0) {
                // The clicked anchor becomes the last point, the end a new line is joined to.
                clickedPathBeforeReversal = path.segments(0, path.segmentCount());
                path.reverse();
                theGlobals.joinCandidate = true;
            } else if (hit->segmentIndex() == path.segmentCount() - 1) {
                theGlobals.joinCandidate = true;
            }
        }
    }
    theGlobals.startPoint = hit->point();
    theGlobals.dragging = false;
}

// The end point of the drag at the cursor; false when the kit could not hit-test.
static bool constrainAtCursor(Plugin& plugin) {
    readModifierKeys();
    const auto tool = plugin.hostPlugin->currentTool();
    const auto hit = tool ? tool->hitTestAtCursor(hitRequest, dragHitTolerance) : nullptr;
    if (!hit) return false;
    theGlobals.endPoint = constrainedEndPoint(theGlobals.startPoint, hit->point());
    return true;
}

void Plugin::lineMouseDrag() {
    if (!constrainAtCursor(*this)) return;
    // A preview: the kit takes it back before the next event.
    hdi::core::newLinePath(theGlobals.startPoint, theGlobals.endPoint);
    theGlobals.dragging = true;
}

void Plugin::lineMouseUp() {
    // No drag event reached the tool: the cursor never left the square around the mouse-down.
    const bool click = !theGlobals.dragging;
    if (click) constrainAtCursor(*this);

    const auto document = hdi::core::Illustrator::instance()->currentDocument();
    if (document) {
        document->deselectAll();
        const bool join =
            theGlobals.joinCandidate && (theGlobals.autoConcat != theGlobals.controlDown);
        if (join && click) {
            // A click on an open path's end draws nothing: its line would only append a duplicate
            // anchor to the path, or stay behind as an invisible path when the join is refused.
            if (!clickedPathBeforeReversal.empty()) {
                hdi::core::Art(theGlobals.hitPath).path().setSegments(0, clickedPathBeforeReversal);
            }
            hdi::core::Art(theGlobals.hitPath).select();
        } else {
            const auto reference = document->currentLayer()->artGroup();
            hdi::core::Art line(hdi::core::ArtType::path, hdi::core::PaintOrder::insideOnTop,
                                reference.get());
            hdi::core::ArtPath linePath = line.path();
            linePath.setClosed(false);
            linePath.setSegments(0,
                                 {cornerAt(theGlobals.startPoint), cornerAt(theGlobals.endPoint)});
            if (join) {
                // After a drag the line is joined however short it is; a refused join leaves it
                // as created, in the host's default style and not selected.
                hdi::core::ArtHandle newLine = line.hostHandle();
                joinPaths(theGlobals.hitPath, newLine, joinTolerance, joinMaxTurn, joinSmoothing,
                          joinCollinearTolerance);
                hdi::core::Art(theGlobals.hitPath).select();
            } else {
                linePath.setStyle(lineStyle());
                line.select();
                if (linePath.length(lengthFlatness) < shortestKeptLine) line.dispose();
            }
        }
    }

    lineTool.clearRecordedPoints();
    theGlobals.endPoint = ArtboardPoint(0, 0);
    theGlobals.startPoint = ArtboardPoint(0, 0);
    theGlobals.dragging = false;
    theGlobals.hitPath = 0;
    clickedPathBeforeReversal.clear();
}

}  // namespace trv
