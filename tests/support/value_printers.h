// How gtest prints the drawing value types when a check fails: coordinates in place of raw bytes.
// gtest finds these by argument-dependent lookup, so they live in the types' own namespaces; they
// are the test program's, and the product gains nothing from them.
//
// Include this in every test file that compares or prints these values: gtest's printer
// templates are compiled in each file, and files that see different printers for one type would
// break the one-definition rule.
#pragma once

#include <ostream>
#include <string>

#include "hdi/core/angle.h"
#include "hdi/core/artboard_point.h"
#include "hdi/core/artboard_seg_point.h"
#include "hostapi/types.h"

namespace hdi::core {

// (x, y)
void PrintTo(const ArtboardPoint& point, std::ostream* out);
// {anchor (x, y), in (x, y), out (x, y), corner} or {..., smooth}
void PrintTo(const ArtboardSegPoint& point, std::ostream* out);
// The degrees the kit reads back, then the radians it keeps: 30 degrees (0.5235987755982988 rad)
void PrintTo(const Angle& angle, std::ostream* out);

}  // namespace hdi::core

namespace hostapi {

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const SegPoint& point, std::ostream* out);

}  // namespace hostapi

namespace testing_support {

// The shortest text that reads back as exactly this value, so that values differing in the last
// bit print differently.
std::string exactText(double value);

}  // namespace testing_support
