#include "host_log.h"

#include <exception>

#include "host_access.h"

namespace hdi::core::internal {

void logToHost(const hostapi::Suites* suites, hostapi::PluginRef plugin,
               const std::string& text) noexcept {
    if (suites == nullptr || suites->application == nullptr) return;
    try {
        suites->application->log(plugin, text);
    } catch (...) {
        // The log failed too: the caller's own way of failing is all the host gets.
    }
}

void logToHost(const std::string& text) noexcept {
    logToHost(rememberedSuites(), pluginRef(), text);
}

std::string howCurrentExceptionFailed() {
    try {
        throw;
    } catch (const std::exception& failure) {
        return std::string("failed: ") + failure.what();
    } catch (...) {
        return "failed with an exception that has no text";
    }
}

}  // namespace hdi::core::internal
