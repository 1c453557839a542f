#include "point_mapping.h"

namespace hdi::core::internal {

std::vector<ArtboardSegPoint> fromHost(const std::vector<hostapi::SegPoint>& points) {
    std::vector<ArtboardSegPoint> result;
    fromHost(points, result);
    return result;
}

void fromHost(const std::vector<hostapi::SegPoint>& points, std::vector<ArtboardSegPoint>& into) {
    into.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        into[i] = fromHost(points[i]);
    }
}

std::vector<hostapi::SegPoint>& hostPointsBuffer() {
    static std::vector<hostapi::SegPoint> hostPoints;
    return hostPoints;
}

const std::vector<hostapi::SegPoint>& toHost(const std::vector<ArtboardSegPoint>& points) {
    std::vector<hostapi::SegPoint>& hostPoints = hostPointsBuffer();
    hostPoints.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        hostPoints[i] = toHost(points[i]);
    }
    return hostPoints;
}

}  // namespace hdi::core::internal
