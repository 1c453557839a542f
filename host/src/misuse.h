// How the document model reports a broken rule: hostapi::Misuse whose text names the operation
// first and the rule second, so a transcript or a failed test says who broke what.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hostapi/types.h"

namespace host::detail {

[[noreturn]] void misuse(std::string_view operation, std::string_view rule);

// A coordinate, offset or size that is NaN or infinite would poison every later computation on
// the art (hit tests, SVG), so the host refuses it where it comes in.
void checkFinite(std::string_view operation, std::string_view what, double value);
// Points a path is to hold: at most 32767 (indices are 16-bit), every coordinate finite.
void checkPoints(std::string_view operation, const std::vector<hostapi::SegPoint>& points);

}  // namespace host::detail
