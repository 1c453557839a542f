// Positions and sizes in dialog points: origin at the top-left corner of a dialog's content area,
// x to the right, y downward.
#pragma once

namespace hdi::core {

class Point {
  public:
    Point() = default;
    Point(double left, double top) : x(left), y(top) {}
    bool operator==(const Point&) const = default;
    double x = 0;
    double y = 0;
};

class Size {
  public:
    Size() = default;
    Size(double w, double h) : width(w), height(h) {}
    bool operator==(const Size&) const = default;
    double width = 0;
    double height = 0;
};

// A frame: its top-left corner and its size.
class Rect {
  public:
    Rect() = default;
    Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
    Rect(const Point& topLeft, const Size& extent) : origin(topLeft), size(extent) {}
    bool operator==(const Rect&) const = default;

    Point topLeft() const { return origin; }
    Point topRight() const { return {origin.x + size.width, origin.y}; }
    Point bottomLeft() const { return {origin.x, origin.y + size.height}; }

    Point origin;
    Size size;
};

}  // namespace hdi::core
