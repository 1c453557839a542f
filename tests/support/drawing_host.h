// The plug-in (linked into the test program, so its global state is at hand) started in a stand-in
// host with one open document: a test draws fixture art, chooses a tool and makes gestures, then
// reads the document back.
#pragma once

#include <string>
#include <vector>

#include "support/module_host.h"
#include "support/path_points.h"

namespace testing_support {

class DrawingHost {
  public:
    DrawingHost();
    ~DrawingHost();

    host::HostApp& app() { return host_.app(); }
    host::Documents& documents() { return host_.app().documents(); }
    hostapi::DocumentHandle document() const { return document_; }

    // Fixture art on top of the current layer, in the host's default style.
    hostapi::ArtHandle addPolyline(const std::vector<hostapi::Point>& anchors, bool closed = false);
    hostapi::ArtHandle addPath(const std::vector<hostapi::SegPoint>& points, bool closed);

    void choose(const std::string& tool) { app().selectTool(tool); }
    // Mouse down at the first location, drags through the middle ones, up at the last.
    void gesture(const std::vector<hostapi::Point>& locations);

    // Every path of the document, in paint order from the bottom.
    std::vector<hostapi::ArtHandle> paths() const;
    std::vector<hostapi::Point> anchors(hostapi::ArtHandle path) const;
    std::vector<hostapi::ArtHandle> selected() const;

  private:
    ModuleHost host_;
    hostapi::DocumentHandle document_ = 0;
};

}  // namespace testing_support

using testing_support::DrawingHost;
