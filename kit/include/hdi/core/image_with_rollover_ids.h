// The images of a picture label by PNG resource id (the module's IDTOFILE table names each id's
// file): light and dark user-interface themes, each with its rollover image.
#pragma once

#include <cstdint>

namespace hdi::core {

class ImageWithRolloverIDs {
  public:
    ImageWithRolloverIDs() = default;
    ImageWithRolloverIDs(std::int16_t lightId, std::int16_t lightRolloverId, std::int16_t darkId,
                         std::int16_t darkRolloverId)
        : light(lightId),
          lightRollover(lightRolloverId),
          dark(darkId),
          darkRollover(darkRolloverId) {}

    std::int16_t light = 0;
    std::int16_t lightRollover = 0;
    std::int16_t dark = 0;
    std::int16_t darkRollover = 0;
};

}  // namespace hdi::core
