#include "point_mapping.h"

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace hdi::core::internal {

namespace {

// Walks one side's list of points and reads each as the other side's. A list built or assigned
// from a pair of these is sized once and takes every point straight into place: no default fill
// first, and no test for room at every point as when appending (a path holds up to 32,000 points).
// A forward iterator whose reference is the converted point itself, a value.
template <class From, class To>
class ConvertingReader {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = To;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = To;

    ConvertingReader() = default;
    explicit ConvertingReader(const From* at) : at_(at) {}

    To operator*() const {
        if constexpr (std::is_same_v<To, ArtboardSegPoint>) {
            return fromHost(*at_);
        } else {
            return toHost(*at_);
        }
    }
    ConvertingReader& operator++() {
        ++at_;
        return *this;
    }
    ConvertingReader operator++(int) {
        const ConvertingReader before = *this;
        ++at_;
        return before;
    }
    bool operator==(const ConvertingReader&) const = default;

  private:
    const From* at_ = nullptr;
};

template <class To, class From>
std::pair<ConvertingReader<From, To>, ConvertingReader<From, To>> readAs(
    std::span<const From> points) {
    return {ConvertingReader<From, To>(points.data()),
            ConvertingReader<From, To>(points.data() + points.size())};
}

}  // namespace

std::vector<ArtboardSegPoint> fromHost(std::span<const hostapi::SegPoint> points) {
    const auto [first, last] = readAs<ArtboardSegPoint>(points);
    return std::vector<ArtboardSegPoint>(first, last);
}

const std::vector<hostapi::SegPoint>& toHost(const std::vector<ArtboardSegPoint>& points) {
    static std::vector<hostapi::SegPoint> hostPoints;
    // Assigned rather than resized: a list that grows (the join writes 31,999 points after a
    // write of one) takes the new points straight into place, without a default fill first.
    const auto [first, last] = readAs<hostapi::SegPoint>(std::span(points));
    hostPoints.assign(first, last);
    return hostPoints;
}

}  // namespace hdi::core::internal
