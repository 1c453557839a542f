/*
 * Makes a straight two-point path in the current document, optionally placed in paint order just
 * above a reference art, and wraps it as Art.
 */
#include "hdi/core/new_line_path.h"

#include "hdi/core/art.h"
#include "host_access.h"
#include "point_mapping.h"

namespace hdi::core {

std::unique_ptr<Art> newLinePath(ArtboardPoint start, ArtboardPoint end, const Art* reference) {
    const auto document = internal::documents("newLinePath").currentDocument();
    // With no current document there is nowhere to draw, so no path is made.
    if (document == 0) return nullptr;
    auto corner = [](ArtboardPoint p) {
        const hostapi::Point point = internal::toHost(p);
        // Both handles sit on the anchor and the point is marked a corner, so the segment is
        // straight.
        return hostapi::SegPoint{point, point, point, true};
    };
    hostapi::ArtSuite& art = internal::art("newLinePath");
    const auto path = art.newPath(document, {corner(start), corner(end)});
    if (reference != nullptr) {
        // Without a reference, the path stays wherever the host puts new art.
        art.reorderArt(path, hostapi::PaintOrder::above, reference->hostHandle());
    }
    return std::make_unique<Art>(path);
}

}  // namespace hdi::core
