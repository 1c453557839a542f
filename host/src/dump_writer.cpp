// The exact text dump of a document that tests compare: every number with 17 significant digits,
// so two dumps are equal only when the documents are.
#include <cstdio>
#include <string>

#include "art_store.h"
#include "host/documents.h"

namespace host {

using detail::ArtStore;
using detail::Node;

namespace {

std::string number(double value) {
    char text[40];
    // Seventeen significant digits read back as the same double, so two different values never
    // print alike: 0.1 prints as 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Quotes and backslashes get a backslash, so a layer named a"b prints as "a\"b" and cannot end the
// quoting early.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string color(const hostapi::Color& c) {
    switch (c.kind) {
        case hostapi::ColorKind::none:
            return "none";
        case hostapi::ColorKind::gray:
            return "gray " + number(c.gray);
        case hostapi::ColorKind::rgb:
            return "rgb " + number(c.red) + " " + number(c.green) + " " + number(c.blue);
    }
    // A kind outside the enum prints its number instead of a color.
    return "kind " + std::to_string(static_cast<int>(c.kind));
}

std::string style(const hostapi::PathStyle& s) {
    // The modulo below keeps any value inside these three-entry tables; an out-of-range cap of 4
    // wraps round and prints as round.
    static const char* const caps[] = {"butt", "round", "projecting"};
    static const char* const joins[] = {"miter", "round", "bevel"};
    // std::to_string of a bool prints 1 or 0.
    std::string out = "style fill paint " + std::to_string(s.fill.paint) + " " +
                      color(s.fill.color) + " overprint " + std::to_string(s.fill.overprint) +
                      " stroke paint " + std::to_string(s.stroke.paint) + " " +
                      color(s.stroke.color) + " overprint " + std::to_string(s.stroke.overprint) +
                      " width " + number(s.stroke.width) + " cap " +
                      caps[static_cast<int>(s.stroke.cap) % 3] + " join " +
                      joins[static_cast<int>(s.stroke.join) % 3] + " miterlimit " +
                      number(s.stroke.miterLimit) + " dashes [";
    for (std::size_t i = 0; i < s.stroke.dashes.size(); ++i) {
        // Dashes are separated by single spaces; an empty list prints as [].
        out += (i == 0 ? "" : " ") + number(s.stroke.dashes[i]);
    }
    return out + "] offset " + number(s.stroke.dashOffset);
}

std::string point(hostapi::Point p) {
    return number(p.x) + " " + number(p.y);
}

void dumpArt(const ArtStore& store, const Node& node, int depth, std::string& out) {
    // Two spaces per level; layer groups sit at depth 1 and their contents deeper.
    const std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    switch (node.kind) {
        case hostapi::ArtKind::group:
            out += indent + "group " + std::to_string(node.handle) + "\n";
            for (hostapi::ArtHandle child : node.children) {
                // Children are found without a null check, since their handles come from the tree
                // itself.
                dumpArt(store, *store.find(child), depth + 1, out);
            }
            break;
        case hostapi::ArtKind::path:
            out += indent + "path " + std::to_string(node.handle) + " closed " +
                   std::to_string(node.closed) + " points " + std::to_string(node.points.size()) +
                   "\n";
            out += indent + "  " + style(node.style) + "\n";
            for (std::size_t i = 0; i < node.points.size(); ++i) {
                const hostapi::SegPoint& p = node.points[i];
                out += indent + "  point " + std::to_string(i) + " anchor " + point(p.anchor) +
                       " in " + point(p.in) + " out " + point(p.out) + " corner " +
                       std::to_string(p.corner) + " selected " +
                       std::to_string(node.selection()[i]) + "\n";
            }
            break;
        case hostapi::ArtKind::placed:
            out += indent + "placed " + std::to_string(node.handle) + " at " + point(node.topLeft) +
                   " size " + number(node.width) + " " + number(node.height) + " selected " +
                   std::to_string(node.placedSelected) + "\n";
            break;
    }
}

}  // namespace

std::string Documents::dump(hostapi::DocumentHandle document) const {
    const detail::DocumentState& state = store_->document("dump", document);
    // The document's handle, size and zoom go on one line, and " current" is added only when it is
    // the store's current document.
    std::string out = "document " + std::to_string(document) + " size " + number(state.width) +
                      " " + number(state.height) + " zoom " + number(state.zoom) +
                      (store_->current() == document ? " current" : "") + "\n";
    for (std::size_t i = 0; i < state.layers.size(); ++i) {
        const detail::Layer& layer = state.layers[i];
        // Each layer line carries its index and escaped name, and " current" marks the current
        // layer.
        out += "layer " + std::to_string(i) + " " + quoted(layer.name) +
               (i == state.currentLayer ? " current" : "") + "\n";
        dumpArt(*store_, *store_->find(layer.group), 1, out);
    }
    return out;
}

}  // namespace host
