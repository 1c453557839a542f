// A document with one layer, and helpers to build paths and to catch the host's misuse checks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/documents.h"
#include "hostapi/misuse.h"

namespace host::testing {

// A point whose control points are retracted onto its anchor.
inline hostapi::SegPoint corner(double x, double y) {
    return {{x, y}, {x, y}, {x, y}, true};
}

inline std::vector<hostapi::SegPoint> polyline(std::initializer_list<hostapi::Point> anchors) {
    std::vector<hostapi::SegPoint> points;
    for (hostapi::Point p : anchors) points.push_back(corner(p.x, p.y));
    return points;
}

// The text of the Misuse that call throws; fails the test when it throws none.
inline std::string misuseText(const std::function<void()>& call) {
    try {
        call();
    } catch (const hostapi::Misuse& e) {
        return e.what();
    }
    ADD_FAILURE() << "no hostapi::Misuse was thrown";
    return {};
}

class DocumentTest : public ::testing::Test {
  protected:
    hostapi::ArtHandle path(std::initializer_list<hostapi::Point> anchors, bool closed = false) {
        return docs.addPath(layer, polyline(anchors), closed, docs.defaultStyle());
    }

    Documents docs;
    hostapi::DocumentHandle doc = docs.newDocument(800, 600);
    hostapi::ArtHandle layer = docs.currentLayerGroup(doc);
};

}  // namespace host::testing
