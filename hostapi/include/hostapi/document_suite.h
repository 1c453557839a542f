// The document suite: open documents, their current layer, selection and hit test.
#pragma once

#include <vector>

#include "hostapi/types.h"

namespace hostapi {

class DocumentSuite {
  public:
    virtual DocumentHandle currentDocument() const = 0;  // 0 when none is open
    virtual int documentCount() const = 0;
    virtual double viewZoom(DocumentHandle document) const = 0;
    // The art group of the document's current layer.
    virtual ArtHandle currentLayerGroup(DocumentHandle document) const = 0;
    virtual void deselectAll(DocumentHandle document) = 0;
    virtual bool hasSelectedArt(DocumentHandle document) const = 0;
    // Art that is selected and whose container is not wholly selected, in paint order from the
    // bottom: a wholly selected group is listed, not its members; a partly selected path is listed.
    virtual std::vector<ArtHandle> selectedArt(DocumentHandle document) const = 0;
    // Hit test at a location; tolerance in view pixels. request is a set of HitRequestBits.
    virtual HitResult hitTest(DocumentHandle document, Point location, int request,
                              double tolerancePixels) const = 0;

  protected:
    virtual ~DocumentSuite() = default;
};

}  // namespace hostapi
