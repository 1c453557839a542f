// The result of a hit test: what lies under a location.
#pragma once

#include <cstdint>
#include <memory>

#include "hdi/core/art.h"
#include "hdi/core/artboard_point.h"
#include "hdi/core/host_handles.h"

namespace hdi::core {

// Kinds of hit, as hitType reports them.
enum class HitType : int {
    none = 0,
    anchorPoint = 10,
    segment = 40,
};

// What a hit test looks for: a set of these, joined with |.
enum class HitRequest : int {
    anchorPoints = 1,
    segments = 8,
};
constexpr int operator|(HitRequest a, HitRequest b) {
    return static_cast<int>(a) | static_cast<int>(b);
}

class HitData {
  public:
    HitData(HitType type, ArtHandle art, std::int16_t segmentIndex, ArtboardPoint point);

    bool isHit() const { return type_ != HitType::none; }
    HitType hitType() const { return type_; }
    // The hit anchor, or the first point of the hit segment; -1 when nothing was hit.
    std::int16_t segmentIndex() const { return index_; }
    // The hit art as a new wrapper; null when nothing was hit.
    std::unique_ptr<Art> art() const;
    // The hit point, or the tested location when nothing was hit.
    ArtboardPoint point() const { return point_; }

  private:
    HitType type_;
    ArtHandle art_;
    std::int16_t index_;
    ArtboardPoint point_;
};

}  // namespace hdi::core
