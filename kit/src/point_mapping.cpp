#include "point_mapping.h"

#include <algorithm>

namespace hdi::core::internal {

// A new list is built from the other's points directly, without first filling it with default
// points: a path holds up to 32,000 of them.

std::vector<ArtboardSegPoint> fromHost(std::span<const hostapi::SegPoint> points) {
    std::vector<ArtboardSegPoint> result;
    fromHost(points, result);
    return result;
}

void fromHost(std::span<const hostapi::SegPoint> points, std::vector<ArtboardSegPoint>& into) {
    // The caller's list is reused for path after path: it rarely grows.
    into.resize(points.size());
    std::transform(points.begin(), points.end(), into.begin(),
                   [](const hostapi::SegPoint& point) { return fromHost(point); });
}

std::vector<hostapi::SegPoint>& hostPointsBuffer() {
    static std::vector<hostapi::SegPoint> hostPoints;
    return hostPoints;
}

const std::vector<hostapi::SegPoint>& toHost(const std::vector<ArtboardSegPoint>& points) {
    std::vector<hostapi::SegPoint>& hostPoints = hostPointsBuffer();
    hostPoints.resize(points.size());
    std::transform(points.begin(), points.end(), hostPoints.begin(),
                   [](const ArtboardSegPoint& point) { return toHost(point); });
    return hostPoints;
}

}  // namespace hdi::core::internal
