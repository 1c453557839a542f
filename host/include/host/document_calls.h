// The document suite as modules reach it: every call goes on to the documents, and the calls a
// user follows in the transcript are written there (how many documents are open, and the current
// layer while a module is putting a plug-in message together, whose request it goes into). The
// host's own look-ups go to the documents directly and are not written.
#pragma once

#include <functional>

#include "host/documents.h"
#include "host/transcript.h"
#include "hostapi/document_suite.h"

namespace host {

class DocumentCalls final : public hostapi::DocumentSuite {
  public:
    // composingMessage: whether a module holds a memory block of the host's now.
    DocumentCalls(Documents& documents, Transcript& transcript,
                  std::function<bool()> composingMessage)
        : documents_(documents),
          transcript_(transcript),
          composingMessage_(std::move(composingMessage)) {}

    hostapi::DocumentHandle currentDocument() const override;
    int documentCount() const override;
    double viewZoom(hostapi::DocumentHandle document) const override;
    hostapi::ArtHandle currentLayerGroup(hostapi::DocumentHandle document) const override;
    void deselectAll(hostapi::DocumentHandle document) override;
    bool hasSelectedArt(hostapi::DocumentHandle document) const override;
    std::vector<hostapi::ArtHandle> selectedArt(hostapi::DocumentHandle document) const override;
    hostapi::HitResult hitTest(hostapi::DocumentHandle document, hostapi::Point location,
                               int request, double tolerancePixels) const override;

  private:
    Documents& documents_;
    Transcript& transcript_;
    std::function<bool()> composingMessage_;
};

}  // namespace host
