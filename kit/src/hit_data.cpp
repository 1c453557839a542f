/*
 * Holds one hit-test result and wraps its art in an Art only when asked.
 */
#include "hdi/core/hit_data.h"

#include "hdi/core/art.h"

namespace hdi::core {

HitData::HitData(HitType type, ArtHandle art, std::int16_t segmentIndex, ArtboardPoint point)
    : type_(type), art_(art), index_(segmentIndex), point_(point) {}

std::unique_ptr<Art> HitData::art() const {
    // When isHit() is false or the handle is 0, the result is null rather than an Art wrapping
    // nothing.
    if (!isHit() || art_ == 0) return nullptr;
    return std::make_unique<Art>(art_);
}

}  // namespace hdi::core
