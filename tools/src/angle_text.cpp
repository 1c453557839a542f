#include "trevale/angle_text.h"

#include <cmath>
#include <cstdio>

namespace trv {

std::optional<double> readAngleText(const std::string& text) {
    double value = 0;
    if (std::sscanf(text.c_str(), "%lf", &value) != 1) return 0.0;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace trv
