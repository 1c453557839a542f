/*
 * Answers the document questions modules ask by passing them to the documents object, and writes
 * some of them down. documentCount goes into the transcript on every call. currentLayerGroup is
 * written down only while composingMessage_ reports true. The other calls pass through unchanged.
 */
#include "host/document_calls.h"

#include <string>

namespace host {

hostapi::DocumentHandle DocumentCalls::currentDocument() const {
    return documents_.currentDocument();
}

int DocumentCalls::documentCount() const {
    const int count = documents_.documentCount();
    // Every call adds a transcript line, even when the count has not changed.
    transcript_.add("documents open, asked: " + std::to_string(count));
    return count;
}

double DocumentCalls::viewZoom(hostapi::DocumentHandle document) const {
    return documents_.viewZoom(document);
}

hostapi::ArtHandle DocumentCalls::currentLayerGroup(hostapi::DocumentHandle document) const {
    const hostapi::ArtHandle layer = documents_.currentLayerGroup(document);
    // composingMessage_ may be empty, so it is tested before it is called; when it is empty,
    // nothing is written.
    if (composingMessage_ && composingMessage_()) {
        transcript_.add("current layer of document " + std::to_string(document) +
                        ", asked: layer group " + std::to_string(layer));
    }
    return layer;
}

void DocumentCalls::deselectAll(hostapi::DocumentHandle document) {
    documents_.deselectAll(document);
}

bool DocumentCalls::hasSelectedArt(hostapi::DocumentHandle document) const {
    return documents_.hasSelectedArt(document);
}

std::vector<hostapi::ArtHandle> DocumentCalls::selectedArt(hostapi::DocumentHandle document) const {
    return documents_.selectedArt(document);
}

hostapi::HitResult DocumentCalls::hitTest(hostapi::DocumentHandle document, hostapi::Point location,
                                          int request, double tolerancePixels) const {
    return documents_.hitTest(document, location, request, tolerancePixels);
}

}  // namespace host
