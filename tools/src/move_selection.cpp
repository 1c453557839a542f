#include "trevale/move_selection.h"

#include <vector>

#include "hdi/core/art.h"
#include "hdi/core/art_path.h"
#include "hdi/core/current_document.h"
#include "hdi/core/illustrator.h"
#include "trevale/globals.h"

void moveSelection() {
    const auto document = hdi::core::Illustrator::instance()->currentDocument();
    if (!document || !document->hasSelectedArt()) return;

    // One list for the points of every path: its memory serves them all.
    std::vector<hdi::core::ArtboardSegPoint> points;
    for (const auto& art : document->selectedArt()) {
        if (art->artType() != hdi::core::ArtType::path || art->path().allSegmentsSelected()) {
            art->moveBetween(theGlobals.endPoint, theGlobals.startPoint);
            continue;
        }
        hdi::core::ArtPath path = art->path();
        const hdi::core::ArtboardPoint delta = theGlobals.endPoint - theGlobals.startPoint;
        // Only the points whose anchor is selected move, never for a lone control point; read and
        // written in one host call each, as a call for every point costs more than the move.
        path.selectedSegments(points);
        for (auto& point : points) {
            point.anchor += delta;
            point.in += delta;
            point.out += delta;
        }
        path.setSelectedSegments(points);
    }
}
