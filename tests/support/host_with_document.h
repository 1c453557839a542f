// A stand-in host with one open document, the plug-in not loaded: kit calls made by the test
// reach this host, as if it were handling a message. For tests of kit and plug-in code that works
// on art.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "host/host_app.h"
#include "hostapi/types.h"
#include "support/kit_scope.h"
#include "support/path_points.h"
#include "support/temp_folder.h"
#include "support/value_printers.h"

namespace testing_support {

class HostWithDocument : public ::testing::Test {
  protected:
    // A path of straight segments through the anchors, on top of the current layer in the host's
    // default style.
    hostapi::ArtHandle addPolyline(const std::vector<hostapi::Point>& anchors,
                                   bool closed = false) {
        return app.documents().addPath(app.documents().currentLayerGroup(document),
                                       polyline(anchors), closed, app.documents().defaultStyle());
    }

    TempFolder profile;
    host::HostApp app{host::HostOptions{.profileDir = profile.path()}};
    KitScope scope{app};
    hostapi::DocumentHandle document = app.documents().newDocument(800, 600);
};

}  // namespace testing_support

using testing_support::HostWithDocument;
