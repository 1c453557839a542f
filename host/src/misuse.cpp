#include "misuse.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "hostapi/host.h"

namespace host::detail {

void misuse(std::string_view operation, std::string_view rule) {
    std::string text(operation);
    text += ": ";
    text += rule;
    throw hostapi::Misuse(text);
}

void checkFinite(std::string_view operation, std::string_view what, double value) {
    if (!std::isfinite(value)) misuse(operation, std::string(what) + " must be a finite number");
}

void checkPoints(std::string_view operation, const std::vector<hostapi::SegPoint>& points) {
    if (points.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        misuse(operation, std::to_string(points.size()) + " points do not fit a path (at most " +
                              std::to_string(std::numeric_limits<std::int16_t>::max()) + ")");
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const hostapi::SegPoint& p = points[i];
        // v * 0 is 0 for a finite v and NaN for an infinite one or NaN: one test for the six
        // coordinates, as every point of every path a drag moves passes through here.
        const double probe =
            p.anchor.x * 0 + p.anchor.y * 0 + p.in.x * 0 + p.in.y * 0 + p.out.x * 0 + p.out.y * 0;
        if (probe != 0) {
            misuse(operation, "point " + std::to_string(i) + " has a coordinate that is not " +
                                  "a finite number");
        }
    }
}

}  // namespace host::detail
