// Any text given as a session is read and, when it reads, run against a fresh host with the
// plug-in linked in and a fresh profile folder. A refused or failing session (SessionError,
// HostFailure, any other refusal the runner turns into an error on a line) is an expected
// outcome; a crash or a sanitizer report is not.
//
// The input may also hold the plug-in's preferences file: the session, a line "#preferences",
// then the file's bytes, which go into the profile folder before the session runs, so the plug-in
// reads, uses and saves what the fuzzer made. The line is a comment to the session reader: a plain
// session is an input as it stands.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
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

struct Input {
    std::string session;
    std::optional<std::string> preferences;
};

Input split(std::string_view input) {
    constexpr std::string_view marker = "#preferences\n";
    std::size_t at = 0;  // where the marker's line starts
    if (!input.starts_with(marker)) {
        at = input.find("\n#preferences\n");
        if (at == std::string_view::npos) return {std::string(input), std::nullopt};
        ++at;  // past the line feed that ends the session's last line
    }
    return {std::string(input.substr(0, at)), std::string(input.substr(at + marker.size()))};
}

// Where the plug-in keeps its preferences under the user's local application-data folder.
void placePreferences(const std::filesystem::path& profile, const std::string& bytes) {
    const auto file = profile / "Morvane" / "Trevale 16" / "Preferences";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) std::terminate();  // the target's own set-up failed, not the code under test
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [text, preferences] =
        split(std::string_view(reinterpret_cast<const char*>(data), size));
    runner::Session session;
    try {
        session = runner::parseSession(text, "fuzz.session");
    } catch (const runner::SessionError&) {
        return 0;  // the reader's own target covers refusals
    }
    std::erase_if(session.commands,
                  [](const runner::SessionLine& line) { return skipped(line.command); });
    const Scratch scratch;
    if (preferences) placePreferences(scratch.path() / "profile", *preferences);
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
