// Opaque references to things the host owns. The plug-in keeps them but never looks inside.
#pragma once

#include <cstdint>

namespace hdi::core {

using ArtHandle = std::uint64_t;      // 0 names no art
using HostPluginRef = std::uint64_t;  // the host's reference to this module

}  // namespace hdi::core
