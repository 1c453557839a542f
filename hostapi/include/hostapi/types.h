// Plain values that cross the boundary between the host and a module.
//
// Coordinates are artboard coordinates: x grows to the right, y grows downward, one unit is one
// point. Nothing here has behaviour; the kit wraps these in its own value types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostapi {

// The host's reference to one loaded module. Never 0 for a loaded module.
using PluginRef = std::uint64_t;
// Opaque art handle. 0 names no art; a handle is never reused within one run of the host and
// stays valid across undo (an undone creation makes it name no art until it is redone).
using ArtHandle = std::uint64_t;
// Opaque handle of a tool in the host's toolbox. 0 names no tool.
using ToolHandle = std::uint64_t;
// Opaque handle of an open document. 0 names no document.
using DocumentHandle = std::uint64_t;

struct Point {
    double x = 0;
    double y = 0;
};

// One point of a path: its anchor, the control point of the incoming bezier (in) and that of the
// outgoing bezier (out). A control point equal to its anchor is retracted.
struct SegPoint {
    Point anchor;
    Point in;
    Point out;
    bool corner = false;
};

enum class ArtKind : int {
    group = 0,
    path = 1,
    // A placed image: neither a group nor a path. It has a bounding rectangle and nothing inside.
    placed = 2,
};

// Where new art goes, relative to its reference art.
enum class PaintOrder : int {
    above = 0,           // directly above the reference, in the same container
    below = 1,           // directly below the reference
    insideOnTop = 2,     // inside the reference group, above everything in it
    insideOnBottom = 3,  // inside the reference group, below everything in it
};

enum class ColorKind : int { none = 0, gray = 1, rgb = 2 };

// gray: value is the amount of black, 0 white to 1 black. rgb: red, green, blue in 0..1.
struct Color {
    ColorKind kind = ColorKind::gray;
    double gray = 1.0;
    double red = 0, green = 0, blue = 0;
};

enum class LineCap : int { butt = 0, round = 1, projecting = 2 };
enum class LineJoin : int { miter = 0, round = 1, bevel = 2 };

struct FillStyle {
    bool paint = true;
    Color color;
    bool overprint = false;
};

struct StrokeStyle {
    bool paint = true;
    Color color;
    bool overprint = false;
    double width = 1.0;
    LineCap cap = LineCap::butt;
    LineJoin join = LineJoin::miter;
    double miterLimit = 4.0;
    std::vector<double> dashes;  // empty: a solid line
    double dashOffset = 0;
};

struct PathStyle {
    FillStyle fill;
    StrokeStyle stroke;
};

// Bits of a point's selection state: the anchor, the in and the out control point.
enum SegmentSelectionBits : int {
    selectedNothing = 0,
    selectedAnchor = 1,
    selectedIn = 2,
    selectedOut = 4,
};

// Bits of a hit request.
enum HitRequestBits : int {
    hitAnchors = 1,
    hitSegments = 8,
};

enum class HitKind : int { nothing = 0, anchor = 1, segment = 2 };

struct HitResult {
    HitKind kind = HitKind::nothing;
    ArtHandle art = 0;
    std::int16_t segmentIndex = -1;  // the anchor hit, or the first point of the segment hit
    double t = 0;                    // position on the segment hit, 0..1
    Point point;                     // the point hit, or the tested location when nothing is hit
};

// Modifier keys, as bits.
enum ModifierBits : std::uint32_t {
    modifierShift = 1,
    modifierAlt = 2,
    modifierControl = 4,
};

// What a module asks for when it adds a tool to the toolbox.
struct ToolDefinition {
    std::string uniqueName;  // unique among the tools of the module that adds it
    std::string title;       // what the toolbox shows
    std::int32_t iconId = 0;
    std::int32_t darkIconId = 0;
    std::int32_t options = 0;
    // The tool whose toolbox group the new tool joins, or -2 for a new group.
    std::int16_t groupToolNumber = -2;
    // The tool whose set (the tools sharing one toolbox slot) it joins, or -2 for a new set.
    std::int16_t setToolNumber = -2;
};

}  // namespace hostapi
