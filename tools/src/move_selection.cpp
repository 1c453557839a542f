#include "trevale/move_selection.h"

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
        // Only the points whose anchor is selected move, each with both control points, never
        // for a lone control point; in one host call for the path, as reading the selection and
        // writing the points back point by point costs more than the move.
        art->path().moveSelectedSegments(theGlobals.endPoint - theGlobals.startPoint);
    }
}
