/*
 * Drives a ModuleHost with the linked plug-in: the constructor loads and starts it and opens an
 * 800 by 600 document. The add methods put fixture paths on that document's current layer, gesture
 * turns a list of points into mouse events, and the readers list paths, anchors and selection back
 * from the host's documents.
 */
#include "support/drawing_host.h"

#include "trevale/globals.h"

namespace testing_support {

DrawingHost::DrawingHost() {
    host_.loadLinked();
    host_.app().startUp();
    // The line tool's tests draw with joining on, as the user turns it on in the preferences.
    theGlobals.autoConcat = true;
    document_ = documents().newDocument(800, 600);
}

DrawingHost::~DrawingHost() {
    // Errors from shutting down are swallowed, because a destructor that lets an exception out
    // ends the test program.
    try {
        host_.app().shutDown();
    } catch (...) {
    }
}

hostapi::ArtHandle DrawingHost::addPolyline(const std::vector<hostapi::Point>& anchors,
                                            bool closed) {
    return addPath(polyline(anchors), closed);
}

hostapi::ArtHandle DrawingHost::addPath(const std::vector<hostapi::SegPoint>& points, bool closed) {
    return documents().addPath(documents().currentLayerGroup(document_), points, closed,
                               documents().defaultStyle());
}

void DrawingHost::gesture(const std::vector<hostapi::Point>& locations) {
    app().mouseDown(locations.front());
    // Only the locations strictly between the first and the last become drags: with three
    // locations there is one drag, at locations[1]; with two there is none, and with one the same
    // point is both down and up.
    for (std::size_t i = 1; i + 1 < locations.size(); ++i) app().mouseDrag(locations[i]);
    app().mouseUp(locations.back());
}

std::vector<hostapi::ArtHandle> DrawingHost::paths() const {
    std::vector<hostapi::ArtHandle> result;
    for (const auto art : host_.app().documents().artInPaintOrder(document_)) {
        if (host_.app().documents().artKind(art) == hostapi::ArtKind::path) result.push_back(art);
    }
    return result;
}

std::vector<hostapi::Point> DrawingHost::anchors(hostapi::ArtHandle path) const {
    const auto& docs = host_.app().documents();
    std::vector<hostapi::Point> result;
    // Reads every segment from index 0 up to the count and keeps only the anchors, dropping the
    // control points.
    for (const auto& point : docs.segments(path, 0, docs.segmentCount(path))) {
        result.push_back(point.anchor);
    }
    return result;
}

std::vector<hostapi::ArtHandle> DrawingHost::selected() const {
    return host_.app().documents().selectedArt(document_);
}

}  // namespace testing_support
