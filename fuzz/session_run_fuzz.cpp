// Any text given as a session is read and, when it reads, run against a fresh host with the
// plug-in linked in and a fresh profile folder. A refused or failing session (SessionError,
// HostFailure, any other refusal the runner turns into an error on a line) is an expected
// outcome; a crash or a sanitizer report is not.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>

#include "hdi/core/plugin_main.h"
#include "session.h"
#include "session_runner.h"

namespace {

// Commands the target leaves out. `wait` turns the host's loop for up to 40 seconds until the web
// answers and `sleep` lets up to a minute pass, which a fuzzer cannot afford; `load copy` loads a
// second module file, and the linked-in plug-in has only one set of static objects.
bool skipped(const runner::Command& command) {
    return std::visit(
        [](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            return std::is_same_v<C, runner::command::Wait> ||
                   std::is_same_v<C, runner::command::Sleep> ||
                   std::is_same_v<C, runner::command::LoadCopy>;
        },
        command);
}

// A folder of its own for one input, removed afterwards.
class Scratch {
  public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trevale-session-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::terminate();
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    runner::Session session;
    try {
        session = runner::parseSession(text, "fuzz.session");
    } catch (const runner::SessionError&) {
        return 0;  // the reader's own target covers refusals
    }
    std::erase_if(session.commands,
                  [](const runner::SessionLine& line) { return skipped(line.command); });
    const Scratch scratch;
    try {
        runner::SessionRunner sessionRunner(runner::RunnerOptions{
            .module = scratch.path() / "Trevale.aip",
            .profileDir = scratch.path() / "profile",
            .scratchDir = scratch.path() / "copies",
            .linkedModule = &PluginMain,
        });
        sessionRunner.run(session);
        // What the runner writes at the end of a session.
        if (sessionRunner.hasDocument()) {
            sessionRunner.svg();
            sessionRunner.dump();
        }
        sessionRunner.transcript();
    } catch (const std::exception&) {
        // A session that fails stops with an error naming its line: the expected answer.
    }
    return 0;
}
