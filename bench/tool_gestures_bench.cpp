// Time per drag event of the two tools on large documents, host work included (undo of the
// previous preview, hit test, new preview or move). A frame at 120 Hz is 8.3 ms and the host must
// still draw in it: the goal is under 1 ms per drag event.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "hdi/core/plugin_main.h"
#include "host/host_app.h"

namespace {

class BenchHost {
  public:
    BenchHost() : profile_(std::filesystem::temp_directory_path() / "trevale-bench-profile") {
        app_ = std::make_unique<host::HostApp>(host::HostOptions{.profileDir = profile_});
        app_->loadLinkedModule(&PluginMain, "TrevalePlugin");
        app_->startUp();
        document_ = app_->documents().newDocument(20000, 20000);
    }
    ~BenchHost() {
        app_->shutDown();
        std::filesystem::remove_all(profile_);
    }
    host::HostApp& app() { return *app_; }
    hostapi::ArtHandle layer() { return app_->documents().currentLayerGroup(document_); }

  private:
    std::filesystem::path profile_;
    std::unique_ptr<host::HostApp> app_;
    hostapi::DocumentHandle document_ = 0;
};

hostapi::SegPoint corner(double x, double y) {
    return {{x, y}, {x, y}, {x, y}, true};
}

constexpr int dragEvents = 100;

// A gesture of the line tool over a document of 10,000 four-point paths.
void LineToolDragOnTenThousandPaths(benchmark::State& state) {
    BenchHost bench;
    auto& documents = bench.app().documents();
    for (int i = 0; i < 10000; ++i) {
        const double x = (i % 100) * 150.0, y = (i / 100) * 150.0;
        documents.addPath(
            bench.layer(),
            {corner(x, y), corner(x + 60, y), corner(x + 60, y + 60), corner(x, y + 40)}, false,
            documents.defaultStyle());
    }
    bench.app().selectTool("Orthavel");
    for (auto _ : state) {
        bench.app().mouseDown({75, 75});
        for (int i = 1; i <= dragEvents; ++i) bench.app().mouseDrag({75 + i * 3.0, 75 - i * 1.5});
        bench.app().mouseUp({375, -75});
    }
    state.counters["per drag event"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * dragEvents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LineToolDragOnTenThousandPaths)->Unit(benchmark::kMillisecond);

// A gesture of the mover with 10,000 selected anchors in partly selected paths.
void MoverDragWithTenThousandSelectedAnchors(benchmark::State& state) {
    BenchHost bench;
    auto& documents = bench.app().documents();
    for (int i = 0; i < 2000; ++i) {
        const double x = (i % 50) * 100.0, y = (i / 50) * 100.0;
        std::vector<hostapi::SegPoint> points;
        for (int k = 0; k < 6; ++k) points.push_back(corner(x + k * 10, y + (k % 2) * 10));
        const auto path = documents.addPath(bench.layer(), points, false, documents.defaultStyle());
        // Five of six anchors selected: the path moves point by point, not as a whole.
        for (std::int16_t k = 0; k < 5; ++k)
            documents.setSegmentSelection(path, k, hostapi::selectedAnchor);
    }
    bench.app().selectTool("Dunmaro");
    for (auto _ : state) {
        bench.app().mouseDown({0, 0});
        for (int i = 1; i <= dragEvents; ++i) bench.app().mouseDrag({i * 3.0, -i * 1.0});
        bench.app().mouseUp({300, -100});
    }
    state.counters["per drag event"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * dragEvents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MoverDragWithTenThousandSelectedAnchors)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
