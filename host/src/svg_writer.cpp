// The drawing as SVG. Artboard coordinates already run y downward like SVG's, so points are
// written as they are.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "art_store.h"
#include "host/documents.h"
#include "svg_text.h"

namespace host {

using detail::ArtStore;
using detail::Node;
using hostapi::Point;

namespace {

// Clamps the amount to 0–1 before scaling, so out-of-range components saturate instead of
// wrapping; lround rounds halves away from zero, e.g. 0.5 × 255 = 127.5 becomes 128.
int channel(double amount) {
    return static_cast<int>(std::lround(std::clamp(amount, 0.0, 1.0) * 255));
}

// Gray is the amount of black, so white is gray 0.
std::string paint(bool painted, const hostapi::Color& c) {
    // Gray is inverted before it becomes a channel: gray 0.25 gives channel(0.75) = 191, written
    // as #bfbfbf.
    if (!painted || c.kind == hostapi::ColorKind::none) return "none";
    int r = 0, g = 0, b = 0;
    if (c.kind == hostapi::ColorKind::gray) {
        r = g = b = channel(1 - c.gray);
    } else {
        r = channel(c.red);
        g = channel(c.green);
        b = channel(c.blue);
    }
    // Eight bytes hold "#", six hex digits and the terminator; clamping keeps every channel at two
    // hex digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

// Exact comparison: a handle counts as retracted only when it lies exactly on its anchor.
bool same(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

std::string pair(Point p) {
    return detail::svgNumber(p.x) + " " + detail::svgNumber(p.y);
}

// Needs at least one point, which writeArt checks. An open path of n points has n − 1 segments and
// a closed one has n, the last running back to point 0. A segment whose two handles both sit on
// their anchors becomes L, and any other segment becomes C. A straight closing segment is left to
// Z. For example, a closed straight triangle gives "M p0 L p1 L p2 Z".
std::string pathData(const Node& path) {
    const auto& points = path.points;
    std::string d = "M " + pair(points[0].anchor);
    const std::size_t n = points.size();
    const std::size_t segmentCount = path.closed ? n : n - 1;
    for (std::size_t i = 0; i < segmentCount; ++i) {
        const hostapi::SegPoint& from = points[i];
        const hostapi::SegPoint& to = points[(i + 1) % n];
        const bool straight = same(from.out, from.anchor) && same(to.in, to.anchor);
        // This is true only on the last pass of a closed path, because an open path stops one
        // segment short.
        const bool closing = i + 1 == n;
        if (straight && closing) break;  // Z draws it
        d += straight ? " L " + pair(to.anchor)
                      : " C " + pair(from.out) + " " + pair(to.in) + " " + pair(to.anchor);
    }
    if (path.closed) d += " Z";
    return d;
}

// The id carries the art handle, matching the ids given to groups and layers. Stroke width, caps,
// joins, miter limit and dashes are written only when the stroke is actually painted with a
// colour. A dash offset of 0 is left out.
std::string pathElement(const Node& path) {
    const hostapi::PathStyle& s = path.style;
    std::string out = "<path id=\"art-" + std::to_string(path.handle) + "\" d=\"" + pathData(path) +
                      "\" fill=\"" + paint(s.fill.paint, s.fill.color) + "\" stroke=\"" +
                      paint(s.stroke.paint, s.stroke.color) + "\"";
    if (s.stroke.paint && s.stroke.color.kind != hostapi::ColorKind::none) {
        static const char* const caps[] = {"butt", "round", "square"};
        static const char* const joins[] = {"miter", "round", "bevel"};
        out += " stroke-width=\"" + detail::svgNumber(s.stroke.width) + "\" stroke-linecap=\"" +
               caps[static_cast<int>(s.stroke.cap) % 3] + "\" stroke-linejoin=\"" +
               joins[static_cast<int>(s.stroke.join) % 3] + "\" stroke-miterlimit=\"" +
               detail::svgNumber(s.stroke.miterLimit) + "\"";
        if (!s.stroke.dashes.empty()) {
            out += " stroke-dasharray=\"";
            for (std::size_t i = 0; i < s.stroke.dashes.size(); ++i) {
                out += (i == 0 ? "" : " ") + detail::svgNumber(s.stroke.dashes[i]);
            }
            out += "\"";
            if (s.stroke.dashOffset != 0) {
                out += " stroke-dashoffset=\"" + detail::svgNumber(s.stroke.dashOffset) + "\"";
            }
        }
    }
    return out + "/>";
}

// Recursively writes one node, indented two spaces per depth level. Groups nest their children one
// level deeper. Paths with no points are skipped. Placed art shows only as a grey rectangle of its
// bounds.
void writeArt(const ArtStore& store, const Node& node, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    switch (node.kind) {
        case hostapi::ArtKind::group:
            out += indent + "<g id=\"art-" + std::to_string(node.handle) + "\">\n";
            for (hostapi::ArtHandle child : node.children) {
                writeArt(store, *store.find(child), depth + 1, out);
            }
            out += indent + "</g>\n";
            break;
        case hostapi::ArtKind::path:
            if (!node.points.empty()) out += indent + pathElement(node) + "\n";
            break;
        case hostapi::ArtKind::placed:
            out += indent + "<rect id=\"art-" + std::to_string(node.handle) + "\" x=\"" +
                   detail::svgNumber(node.topLeft.x) + "\" y=\"" +
                   detail::svgNumber(node.topLeft.y) + "\" width=\"" +
                   detail::svgNumber(node.width) + "\" height=\"" + detail::svgNumber(node.height) +
                   "\" fill=\"#c0c0c0\"/>\n";
            break;
    }
}

}  // namespace

// Width and height go both into the size attributes and into the viewBox, so one artboard unit is
// one SVG user unit. Each layer becomes a top-level group named by its escaped layer name. Its
// children start at depth 2, inside the layer group.
std::string Documents::svg(hostapi::DocumentHandle document) const {
    const detail::DocumentState& state = store_->document("svg", document);
    const std::string w = detail::svgNumber(state.width), h = detail::svgNumber(state.height);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    for (const detail::Layer& layer : state.layers) {
        out += "  <g id=\"art-" + std::to_string(layer.group) + "\" data-layer=\"" +
               detail::xmlEscaped(layer.name) + "\">\n";
        for (hostapi::ArtHandle child : store_->find(layer.group)->children) {
            writeArt(*store_, *store_->find(child), 2, out);
        }
        out += "  </g>\n";
    }
    return out + "</svg>\n";
}

}  // namespace host
