/*
 * Prints the drawing value types for gtest. Each PrintTo forwards to one point printer or one
 * segment-point printer shared by the hdi::core and hostapi types, and every number passes through
 * exactText.
 */
#include "support/value_printers.h"

#include <charconv>
#include <string>

namespace testing_support {

std::string exactText(double value) {
    char text[32];
    // Without a precision, to_chars writes the shortest form that reads back exactly; it writes no
    // terminating null, so the returned ptr marks where the text ends.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return {text, end};
}

namespace {

void printPoint(double x, double y, std::ostream& out) {
    out << '(' << exactText(x) << ", " << exactText(y) << ')';
}

// A template, so ArtboardSegPoint and SegPoint can share it, since each has the anchor, in, out
// and corner members.
template <typename Seg>
void printSegPoint(const Seg& point, std::ostream& out) {
    out << "{anchor ";
    printPoint(point.anchor.x, point.anchor.y, out);
    out << ", in ";
    printPoint(point.in.x, point.in.y, out);
    out << ", out ";
    printPoint(point.out.x, point.out.y, out);
    out << (point.corner ? ", corner}" : ", smooth}");
}

}  // namespace
}  // namespace testing_support

namespace hdi::core {

void PrintTo(const ArtboardPoint& point, std::ostream* out) {
    testing_support::printPoint(point.x, point.y, *out);
}

void PrintTo(const ArtboardSegPoint& point, std::ostream* out) {
    testing_support::printSegPoint(point, *out);
}

void PrintTo(const Angle& angle, std::ostream* out) {
    *out << testing_support::exactText(angle.degrees()) << " degrees ("
         << testing_support::exactText(angle.radians()) << " rad)";
}

}  // namespace hdi::core

namespace hostapi {

void PrintTo(const Point& point, std::ostream* out) {
    testing_support::printPoint(point.x, point.y, *out);
}

void PrintTo(const SegPoint& point, std::ostream* out) {
    testing_support::printSegPoint(point, *out);
}

}  // namespace hostapi
