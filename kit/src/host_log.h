// The kit's misuse channel: what went wrong inside the module, or what the host did that the kit
// cannot go along with, goes to the host's log, since no user sees it otherwise.
#pragma once

#include <string>

#include "hostapi/suites.h"
#include "hostapi/types.h"

namespace hdi::core::internal {

// Writes one line to the log of the given host. Never throws: it runs where nothing may escape
// into the host, and a log that fails too leaves the caller's error status as all the host gets.
void logToHost(const hostapi::Suites* suites, hostapi::PluginRef plugin,
               const std::string& text) noexcept;
// The same, to the host of the message handled last; nothing when the module has no host.
void logToHost(const std::string& text) noexcept;

// "failed: " and what the exception being handled says, for a log line; only inside a catch block.
std::string howCurrentExceptionFailed();

}  // namespace hdi::core::internal
