// Time to load and save the preferences file, beside a plain read and atomic write of the same
// bytes in the same run (the same bounded read and the same replace the preferences use, without
// the document between them); the ratio of the two medians is printed at the end. Both include
// the flush to disk; the files lie in /dev/shm when there is one, so that the flush costs next to
// nothing and the times show the reading and writing of the document itself. Each is repeated
// and the median taken, so that a busy machine does not decide the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "atomicfile/atomic_file.h"
#include "atomicfile/small_file.h"
#include "hdi/core/preferences.h"

namespace {

std::string exampleBytes() {
    const char* lines[] = {"{",
                           "\t\"Prefs\":",
                           "\t{",
                           "\t\t\"SaveCount\":4,",
                           "\t\t\"__vn\":0,",
                           "\t\t\"__vs\":\"\",",
                           "\t\t\"autoConcat\":false,",
                           "\t\t\"autoVCheck\":true,",
                           "\t\t\"useCadToolsSettings\":false,",
                           "\t\t\"vCheckDue\":\"2019-03-01\",",
                           "\t\t\"vCheckFreq\":7,",
                           "\t\t\"xAxis\":150,",
                           "\t\t\"zAxis\":29.999999999999996",
                           "\t}",
                           "}"};
    std::string bytes;
    for (const char* line : lines) {
        if (!bytes.empty()) bytes += "\r\r\n";
        bytes += line;
    }
    return bytes;
}

// The example's kinds of value, repeated under 200 keys.
std::string twoHundredKeysBytes() {
    std::string bytes = "{\r\r\n\t\"Prefs\":\r\r\n\t{\r\r\n\t\t\"SaveCount\":4";
    for (int i = 0; i < 200; ++i) {
        char line[96];
        switch (i % 4) {
            case 0:
                std::snprintf(line, sizeof line, ",\r\r\n\t\t\"key%03d\":true", i);
                break;
            case 1:
                std::snprintf(line, sizeof line, ",\r\r\n\t\t\"key%03d\":\"2019-03-01\"", i);
                break;
            case 2:
                std::snprintf(line, sizeof line, ",\r\r\n\t\t\"key%03d\":%d", i, i * 7);
                break;
            default:
                std::snprintf(line, sizeof line, ",\r\r\n\t\t\"key%03d\":29.999999999999996", i);
        }
        bytes += line;
    }
    return bytes + "\r\r\n\t}\r\r\n}";
}

std::filesystem::path benchFolder() {
    const std::filesystem::path shm = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    std::string pattern = (base / "trevale-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

const std::filesystem::path& folder() {
    static const std::filesystem::path path = benchFolder();
    return path;
}

std::string fileWith(const std::string& name, const std::string& bytes) {
    const auto file = folder() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

void LoadAndSave(benchmark::State& state, const std::string& bytes) {
    const std::string path = fileWith("Preferences", bytes);
    hdi::core::Preferences prefs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.load(path));
        benchmark::DoNotOptimize(prefs.save(path));
    }
}

void PlainReadAndWrite(benchmark::State& state, const std::string& bytes) {
    const std::string path = fileWith("Plain", bytes);
    for (auto _ : state) {
        const atomicfile::SmallFile read =
            atomicfile::readSmallFile(path, hdi::core::Preferences::maximumFileSize);
        atomicfile::replaceFileAtomically(path, *read.bytes);
    }
}

constexpr int repetitions = 15;

BENCHMARK_CAPTURE(LoadAndSave, example, exampleBytes())
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(PlainReadAndWrite, example, exampleBytes())
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(LoadAndSave, twoHundredKeys, twoHundredKeysBytes())
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(PlainReadAndWrite, twoHundredKeys, twoHundredKeysBytes())
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true);

// Keeps the median time per iteration of every benchmark to print the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // An aggregate's iterations are the repetitions it sums up.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const double count = static_cast<double>(run.iterations);
                times_[run.run_name.function_name] = {run.real_accumulated_time / count,
                                                      run.cpu_accumulated_time / count};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The ratio of the wall-clock times, and of the processor times, which a busy machine
    // disturbs less.
    void printRatios() const {
        for (const char* document : {"example", "twoHundredKeys"}) {
            const auto ours = times_.find(std::string("LoadAndSave/") + document);
            const auto plain = times_.find(std::string("PlainReadAndWrite/") + document);
            if (ours == times_.end() || plain == times_.end()) continue;
            std::printf(
                "%s: load + save %.1f us, plain read + write %.1f us (medians), ratio %.2f; "
                "processor time %.1f us to %.1f us, ratio %.2f\n",
                document, ours->second.real * 1e6, plain->second.real * 1e6,
                ours->second.real / plain->second.real, ours->second.cpu * 1e6,
                plain->second.cpu * 1e6, ours->second.cpu / plain->second.cpu);
        }
    }

  private:
    struct Seconds {
        double real, cpu;
    };
    std::map<std::string, Seconds> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // The repetitions of the four benchmarks are run in a shuffled order, so that a change in the
    // machine's load strikes the load and save and the plain copy alike.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatios();
    std::filesystem::remove_all(folder());
    return 0;
}
