// A document with one layer, and helpers to build paths and to catch the host's misuse checks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/documents.h"
#include "hostapi/misuse.h"
#include "support/path_points.h"

namespace host::testing {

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
