// A thousand host restarts with the plug-in: a new host on the same profile folder, the plug-in
// loaded, started up (it makes its preferences folder, reads and rewrites its file, adds its menu
// item and tools) and shut down again. "peak_MB" is the process's peak resident size after the
// run: a restart that kept anything would make it grow with the count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>

#include "hdi/core/plugin_main.h"
#include "host/host_app.h"

namespace {

constexpr int restarts = 1000;

void BM_ThousandRestarts(benchmark::State& state) {
    const auto profile = std::filesystem::temp_directory_path() / "trevale-bench-restarts";
    for (auto _ : state) {
        for (int i = 0; i < restarts; ++i) {
            auto app = std::make_unique<host::HostApp>(host::HostOptions{.profileDir = profile});
            app->loadLinkedModule(&PluginMain, "TrevalePlugin");
            app->startUp();
            app->shutDown();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(profile);
}
BENCHMARK(BM_ThousandRestarts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
