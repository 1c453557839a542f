// A thousand host restarts with the plug-in, as the session's `restart` makes them: a new host on
// the same profile folder loads the module file (dlopen), starts it up (it makes its preferences
// folder, reads and rewrites its file, adds its menu item and tools), shuts it down and unloads it
// (dlclose). This program links no plug-in code of its own, as a real host, so nothing of the
// module stays in memory between restarts that the module does not keep there itself.
//
// Each restart is set against the same restart with the module kept in memory (a second reference
// on it, as a host that never unloads its plug-ins holds), timed in alternation in the same run so
// that a busy machine slows both alike. "module kept" is the time of a thousand such restarts,
// "ratio" the reloading restarts' time over it. "peak_MB" is the process's peak resident size
// after the run: a restart that kept anything would make it grow with the count.
//
// Where a reload's time went: the module's libcurl and the thirty-odd libraries it brings (TLS,
// HTTP/2, Kerberos, LDAP, ...) were loaded, relocated, initialised and unloaded again with every
// restart, some 60 ms of processor time each in a debug build. The kit now keeps libcurl loaded
// for the life of the process, so after the first start a reload maps the module alone.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "host/host_app.h"

namespace {

constexpr int restarts = 1000;
const std::filesystem::path modulePath = TREVALE_MODULE_PATH;

using Clock = std::chrono::steady_clock;

// A reference of the benchmark's own on the module: the host's unload then leaves it in memory.
class KeptModule {
  public:
    KeptModule() : library_(::dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (library_ == nullptr) throw std::runtime_error(::dlerror());
    }
    ~KeptModule() { ::dlclose(library_); }
    KeptModule(const KeptModule&) = delete;
    KeptModule& operator=(const KeptModule&) = delete;

  private:
    void* library_;
};

// One restart of the host with the module, in seconds.
double timeRestart(const std::filesystem::path& profile) {
    const auto start = Clock::now();
    host::HostApp app(host::HostOptions{.profileDir = profile});
    app.loadModule(modulePath);
    app.startUp();
    app.shutDown();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void ThousandRestartsReloadingTheModule(benchmark::State& state) {
    const auto profile = std::filesystem::temp_directory_path() / "trevale-bench-restarts";
    timeRestart(profile);  // the first start loads what the process then keeps
    double reloadingSeconds = 0, keptSeconds = 0;
    for (auto _ : state) {
        double iterationSeconds = 0;
        for (int i = 0; i < restarts; ++i) {
            iterationSeconds += timeRestart(profile);
            const KeptModule kept;
            keptSeconds += timeRestart(profile);
        }
        state.SetIterationTime(iterationSeconds);
        reloadingSeconds += iterationSeconds;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["module kept ms"] = keptSeconds / runs * 1e3;
    state.counters["ratio"] = reloadingSeconds / keptSeconds;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(profile);
}
BENCHMARK(ThousandRestartsReloadingTheModule)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
