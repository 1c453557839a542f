// Time per drag event of the two tools on large documents, host work included (undo of the
// previous preview, hit test, new preview or move), and of joining a path at the point limit. A
// frame at 120 Hz is 8.3 ms and the host must still draw in it: the goal is under 1 ms per drag
// event.
//
// The mover and the join are also set against a plain copy of the same points (each path's points
// read once into a buffer and written back once), timed in the same run so that a busy machine
// slows both alike: "ratio" is the operation's time over the copy's. Each runs several times in a
// world of its own (a new host and document); read the median of the repetitions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "hdi/core/plugin_main.h"
#include "host/host_app.h"
#include "support/kit_scope.h"
#include "trevale/join.h"

namespace {

class BenchHost {
  public:
    // A profile folder of this process's own: a benchmark run at the same time by someone else on
    // the machine would otherwise remove it in the middle of this one.
    BenchHost()
        : profile_(std::filesystem::temp_directory_path() /
                   ("trevale-bench-profile-" + std::to_string(getpid()))) {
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

// The ratios compare the processor time this thread spends, not the time on the wall: on a shared
// machine another process that takes the processor in the middle of a gesture would count against
// the gesture or the copy at random.
struct Clock {
    using time_point = double;  // seconds
    static time_point now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }
};

double secondsSince(Clock::time_point start) {
    return Clock::now() - start;
}

// The plain copy: every list read once into a buffer and written back once.
double timeCopies(std::vector<std::vector<hostapi::SegPoint>>& lists, int times) {
    std::vector<hostapi::SegPoint> buffer;
    const auto start = Clock::now();
    for (int i = 0; i < times; ++i) {
        for (auto& points : lists) {
            buffer.assign(points.begin(), points.end());
            benchmark::ClobberMemory();
            std::copy(buffer.begin(), buffer.end(), points.begin());
            benchmark::ClobberMemory();
        }
    }
    benchmark::DoNotOptimize(lists.data());
    return secondsSince(start);
}

// The copy's time per operation (a drag event, a join) in microseconds, and the ratio of the
// operation's time to it.
void reportAgainstCopy(benchmark::State& state, double operationSeconds, double copySeconds,
                       double operations) {
    state.counters["copy us"] = copySeconds / operations * 1e6;
    state.counters["ratio"] = operationSeconds / copySeconds;
}

constexpr int dragEvents = 100;
// A shared machine's load comes and goes: the median of several runs is steadier than one run.
constexpr int repetitions = 7;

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
    std::vector<std::vector<hostapi::SegPoint>> copied;
    for (int i = 0; i < 2000; ++i) {
        const double x = (i % 50) * 100.0, y = (i / 50) * 100.0;
        std::vector<hostapi::SegPoint> points;
        for (int k = 0; k < 6; ++k) points.push_back(corner(x + k * 10, y + (k % 2) * 10));
        const auto path = documents.addPath(bench.layer(), points, false, documents.defaultStyle());
        // Five of six anchors selected: the path moves point by point, not as a whole.
        for (std::int16_t k = 0; k < 5; ++k)
            documents.setSegmentSelection(path, k, hostapi::selectedAnchor);
        copied.push_back(points);
    }
    bench.app().selectTool("Dunmaro");
    double gestureSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bench.app().mouseDown({0, 0});
        for (int i = 1; i <= dragEvents; ++i) bench.app().mouseDrag({i * 3.0, -i * 1.0});
        bench.app().mouseUp({300, -100});
        gestureSeconds += secondsSince(start);
        state.PauseTiming();
        copySeconds += timeCopies(copied, dragEvents);
        state.ResumeTiming();
    }
    state.counters["per drag event"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * dragEvents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    reportAgainstCopy(state, gestureSeconds, copySeconds,
                      static_cast<double>(state.iterations()) * dragEvents);
}
BENCHMARK(MoverDragWithTenThousandSelectedAnchors)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);

// Joining a two-point path onto the end of a path of 31,999 points: the joined path holds 32,000
// points, the most one path may hold. Each join is taken back, untimed, for the next one.
void JoinPathsIntoThirtyTwoThousandPoints(benchmark::State& state) {
    BenchHost bench;
    auto& documents = bench.app().documents();
    std::vector<hostapi::SegPoint> points;
    for (int k = 0; k < maxJoinedPathPoints - 1; ++k) {
        points.push_back(corner(k * 0.5, (k % 2) * 0.5));  // a zigzag: no straight junction
    }
    const hostapi::Point end = points.back().anchor;
    const auto long_ = documents.addPath(bench.layer(), points, false, documents.defaultStyle());
    const auto short_ =
        documents.addPath(bench.layer(), {corner(end.x, end.y), corner(end.x + 40, end.y - 23)},
                          false, documents.defaultStyle());
    std::vector<std::vector<hostapi::SegPoint>> copied{
        std::vector<hostapi::SegPoint>(maxJoinedPathPoints, corner(0, 0))};

    KitScope kit(bench.app());
    double joinSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        hdi::core::ArtHandle a = long_, b = short_;
        documents.startRecording();  // as while the line tool handles its mouse-up
        const auto start = Clock::now();
        const bool joined = joinPaths(a, b, 0.5, 155, 35, 0);
        joinSeconds += secondsSince(start);
        state.PauseTiming();
        if (!joined) state.SkipWithError("the paths were not joined");
        documents.rollBack();
        documents.stopRecording();
        copySeconds += timeCopies(copied, 1);
        state.ResumeTiming();
    }
    state.counters["per join us"] = joinSeconds / static_cast<double>(state.iterations()) * 1e6;
    reportAgainstCopy(state, joinSeconds, copySeconds, static_cast<double>(state.iterations()));
}
BENCHMARK(JoinPathsIntoThirtyTwoThousandPoints)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
