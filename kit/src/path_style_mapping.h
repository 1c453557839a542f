// Translation between the kit's path style and the host's. Only kit sources include this file.
#pragma once

#include "hdi/core/path_style.h"
#include "hostapi/types.h"

namespace hdi::core::internal {

hostapi::PathStyle toHost(const PathStyle& style);
PathStyle fromHost(const hostapi::PathStyle& style);

}  // namespace hdi::core::internal
