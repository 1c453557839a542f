#include "point_mapping.h"

namespace hdi::core::internal {

std::vector<ArtboardSegPoint> fromHost(const std::vector<hostapi::SegPoint>& points) {
    std::vector<ArtboardSegPoint> result;
    result.reserve(points.size());
    for (const hostapi::SegPoint& point : points) {
        result.push_back(fromHost(point));
    }
    return result;
}

const std::vector<hostapi::SegPoint>& toHost(const std::vector<ArtboardSegPoint>& points) {
    static std::vector<hostapi::SegPoint> hostPoints;
    hostPoints.clear();
    for (const ArtboardSegPoint& point : points) {
        hostPoints.push_back(toHost(point));
    }
    return hostPoints;
}

}  // namespace hdi::core::internal
