#pragma once

#include "hostapi/messages.h"

namespace hdi::core::internal {

// Delivers one "AI Tool" message to the callbacks of the tool it names.
int dispatchToolMessage(const char* selector, const hostapi::ToolMessage& message);

}  // namespace hdi::core::internal
