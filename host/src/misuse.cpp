#include "misuse.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "coordinate_pair.h"
#include "hostapi/misuse.h"

namespace host::detail {

namespace {

bool isFinite(const hostapi::SegPoint& p) {
    return allFinite(finiteProbe(p));
}

// The watch of the message being handled on this thread; the host calls modules on its main
// thread only.
thread_local MisuseWatch* innermost = nullptr;
}  // namespace

MisuseWatch::MisuseWatch(Transcript& transcript) : transcript_(transcript), outer_(innermost) {
    innermost = this;
}

MisuseWatch::~MisuseWatch() {
    innermost = outer_;
}

void reportMisuse(std::string_view operation, std::string_view rule) {
    std::string text(operation);
    text += ": ";
    text += rule;
    if (innermost != nullptr) {
        if (!innermost->failure_) innermost->failure_ = text;
        innermost->transcript_.add("misuse: " + text);
    }
    throw hostapi::Misuse(text);
}

void stopModuleCall(const std::string& failure) {
    if (innermost != nullptr && !innermost->failure_) innermost->failure_ = failure;
    throw hostapi::Misuse(failure);
}

void checkFinite(std::string_view operation, std::string_view what, double value) {
    if (!std::isfinite(value))
        reportMisuse(operation, std::string(what) + " must be a finite number");
}

void checkPoints(std::string_view operation, const std::vector<hostapi::SegPoint>& points) {
    if (points.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        reportMisuse(operation, std::to_string(points.size()) +
                                    " points do not fit a path (at most " +
                                    std::to_string(std::numeric_limits<std::int16_t>::max()) + ")");
    }
    // Every point a join writes passes here, up to 32,000: one pass without a branch, x and y
    // side by side, and a second only to name the point that failed.
    if (allFinite(points)) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!isFinite(points[i])) {
            reportMisuse(operation, "point " + std::to_string(i) +
                                        " has a coordinate that is not " + "a finite number");
        }
    }
}

}  // namespace host::detail
