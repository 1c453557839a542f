// The art suite: making, finding, selecting, moving and removing art of any kind.
#pragma once

#include <vector>

#include "hostapi/types.h"

namespace hostapi {

class ArtSuite {
  public:
    virtual ArtHandle newArt(ArtKind kind, PaintOrder order, ArtHandle reference) = 0;
    // A new open path of the given points above all other art of the current document, with the
    // host's default style.
    virtual ArtHandle newPath(DocumentHandle document, const std::vector<SegPoint>& points) = 0;
    virtual void disposeArt(ArtHandle art) = 0;
    virtual bool artExists(ArtHandle art) const = 0;
    virtual ArtKind artKind(ArtHandle art) const = 0;
    // Selects the art wholly (every point of a path, every member of a group), or deselects it.
    virtual void selectArt(ArtHandle art, bool selected) = 0;
    virtual bool isArtSelected(ArtHandle art) const = 0;  // selected in part or whole
    // Moves the art (and everything inside it) by (dx, dy).
    virtual void translateArt(ArtHandle art, double dx, double dy) = 0;
    // Moves the art to the position given by placing it relative to reference art.
    virtual void reorderArt(ArtHandle art, PaintOrder order, ArtHandle reference) = 0;

  protected:
    virtual ~ArtSuite() = default;
};

}  // namespace hostapi
