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

    for (const auto& art : document->selectedArt()) {
        if (art->artType() != hdi::core::ArtType::path || art->path().allSegmentsSelected()) {
            art->moveBetween(theGlobals.endPoint, theGlobals.startPoint);
            continue;
        }
        hdi::core::ArtPath path = art->path();
        const hdi::core::ArtboardPoint delta = theGlobals.endPoint - theGlobals.startPoint;
        const std::int16_t count = path.segmentCount();
        auto points = path.segments(0, count);
        // Asked for all points at once: one host call for each point costs more than the move.
        const std::vector<int> selection = path.segmentSelections(0, count);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A point moves only when its anchor is selected, never for a lone control point.
            if (selection[i] > 6) {
                points[i].anchor += delta;
                points[i].in += delta;
                points[i].out += delta;
            }
        }
        path.setSegments(0, points);
    }
}
