// How a path is painted: its fill and its stroke.
//
// Stroke widths and dash lengths are in artboard units (points). Colours are plain values: a gray
// colour holds the amount of black (0 white, 1 full black); an RGB colour holds red, green and
// blue in 0 .. 1.
#pragma once

#include <vector>

namespace hdi::core {

class ArtColor {
  public:
    enum class Kind : int { none = 0, gray = 1, rgb = 2 };

    // Gray, value 1.0: full black.
    ArtColor() = default;

    static ArtColor none();
    static ArtColor gray(double value);
    static ArtColor rgb(double red, double green, double blue);

    Kind kind() const { return kind_; }
    double grayValue() const { return gray_; }  // meaningful for a gray colour
    double red() const { return red_; }         // red, green, blue: meaningful for an RGB colour
    double green() const { return green_; }
    double blue() const { return blue_; }

    bool operator==(const ArtColor& other) const = default;

  private:
    Kind kind_ = Kind::gray;
    double gray_ = 1.0;
    double red_ = 0, green_ = 0, blue_ = 0;
};

// Dash lengths alternate on and off, starting with a dash; no lengths draws a solid line.
struct DashStyle {
    std::vector<double> lengths;
    double offset = 0;

    bool operator==(const DashStyle& other) const = default;
};

// Kit codes of line caps and joins.
enum class StrokeCap : int { butt = 100, round = 110, projecting = 120 };
enum class StrokeJoin : int { miter = 100, round = 110, bevel = 120 };

struct FillStyle {
    ArtColor color;
    bool overprint = false;

    bool operator==(const FillStyle& other) const = default;
};

struct StrokeStyle {
    ArtColor color;
    bool overprint = false;
    double width = 1.0;
    StrokeCap cap = StrokeCap::butt;
    StrokeJoin join = StrokeJoin::miter;
    double miterLimit = 4.0;
    DashStyle dash;

    bool operator==(const StrokeStyle& other) const = default;
};

struct PathStyle {
    bool fillPaint = true;  // false: the fill is not painted, whatever its colour
    FillStyle fill;
    bool strokePaint = true;
    StrokeStyle stroke;

    bool operator==(const PathStyle& other) const = default;
};

}  // namespace hdi::core
