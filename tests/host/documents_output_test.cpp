/*
 * Checks the two text outputs of Documents. svg gives the document size as the view box and marks
 * each art with an id built from its handle. dump writes each coordinate with enough digits to
 * read it back exactly, and gives the selection as one number.
 */
#include <gtest/gtest.h>

#include "documents_fixture.h"

namespace host::testing {
namespace {

TEST_F(DocumentTest, SvgWritesPathsWithTheirStrokeAndGroupsAndPlacedArt) {
    hostapi::PathStyle style = docs.defaultStyle();
    style.fill.paint = false;
    style.stroke.color = {hostapi::ColorKind::rgb, 0, 1, 0.5, 0};
    style.stroke.width = 2.5;
    style.stroke.cap = hostapi::LineCap::round;
    style.stroke.join = hostapi::LineJoin::bevel;
    style.stroke.miterLimit = 10;
    style.stroke.dashes = {4, 2};
    // In the path data below, the first point's out handle and the second point's in handle give
    // the "C" segment. The second point's out equals its anchor and the third point's in equals
    // its anchor, so that segment is written as the straight "L". The closed path ends with "Z".
    const std::vector<hostapi::SegPoint> points = {{{10, 20}, {10, 20}, {30, 20}, false},
                                                   {{40, 50}, {40, 30}, {40, 50}, false},
                                                   {{0.1, 50}, {0.1, 50}, {0.1, 50}, true}};
    const auto group = docs.addGroup(layer);
    const auto p = docs.addPath(group, points, true, style);
    docs.addPlaced(layer, {1, 2}, 3, 4);

    const std::string svg = docs.svg(doc);
    EXPECT_NE(svg.find("width=\"800\" height=\"600\" viewBox=\"0 0 800 600\""), std::string::npos);
    EXPECT_NE(svg.find("<g id=\"art-" + std::to_string(group) + "\">"), std::string::npos);
    EXPECT_NE(svg.find("<path id=\"art-" + std::to_string(p) +
                       "\" d=\"M 10 20 C 30 20 40 30 40 50 L 0.1 50 Z\" fill=\"none\" "
                       "stroke=\"#ff8000\" stroke-width=\"2.5\" stroke-linecap=\"round\" "
                       "stroke-linejoin=\"bevel\" stroke-miterlimit=\"10\" "
                       "stroke-dasharray=\"4 2\"/>"),
              std::string::npos)
        << svg;
    // The placed art is made right after the path, so its handle is p + 1. It is written as a rect
    // at its position with its size.
    EXPECT_NE(svg.find("<rect id=\"art-" + std::to_string(p + 1) +
                       "\" x=\"1\" y=\"2\" width=\"3\" height=\"4\""),
              std::string::npos);
}

TEST_F(DocumentTest, DumpWritesEveryPointExactly) {
    const auto p =
        docs.addPath(layer, {{{0.1, 1.0 / 3}, {0, 0}, {1, 2}, true}}, false, docs.defaultStyle());
    // Anchor and out selection bits are combined, and the dump shows their sum as one number.
    docs.setSegmentSelection(p, 0, hostapi::selectedAnchor | hostapi::selectedOut);
    EXPECT_EQ(docs.dump(doc),
              "document 1 size 800 600 zoom 1 current\n"
              "layer 0 \"Layer 1\" current\n"
              "  group 1\n"
              "    path 2 closed 0 points 1\n"
              "      style fill paint 1 gray 0 overprint 0 stroke paint 1 gray 1 overprint 0 "
              "width 1 cap butt join miter miterlimit 4 dashes [] offset 0\n"
              "      point 0 anchor 0.10000000000000001 0.33333333333333331 in 0 0 out 1 2 "
              "corner 1 selected 5\n");
}

}  // namespace
}  // namespace host::testing
