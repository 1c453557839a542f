// The toolbox group the maker's plug-ins share during one start-up of the host: the number of a
// tool whose group later tools join, kept in the host's application preferences under "Mv" and
// "baseT". 0 and nothing stored both mean no group.
#pragma once

#include <cstdint>

// The stored tool number, or -2 when none is stored or the stored value is 0.
std::int32_t readSharedToolSet();
void writeSharedToolSet(std::int32_t toolNumber);
void clearSharedToolSet();
