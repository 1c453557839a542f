// trevale-host: loads the plug-in module into the stand-in host, replays a session and prints the
// transcript; optionally writes the drawing as SVG and as an exact text dump. A session that fails
// names the file and line, exits non-zero and writes nothing.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "default_session.h"
#include "output_files.h"
#include "session_runner.h"

namespace {

// Printed to standard error whenever parseArguments rejects the command line.
constexpr const char* usage =
    "usage: trevale-host [SESSION] [--svg FILE] [--dump FILE] [--module FILE.aip] "
    "[--profile FOLDER] [--dialogs FOLDER] [--map-address PREFIX REPLACEMENT]... [--network] "
    "[--trust-ca FILE]\n";

// An empty path here means its option was not given, except module, which starts at
// TREVALE_DEFAULT_MODULE.
struct Arguments {
    std::string session;
    std::filesystem::path svg, dump, module = TREVALE_DEFAULT_MODULE, profile, dialogs, trustCa;
    std::vector<host::AddressMapping> addressMappings;
    bool network = false;
};

// A new folder under the system's temporary directory that is deleted, with everything in it, when
// the object is destroyed.
class ScratchFolder {
  public:
    ScratchFolder() {
        // mkdtemp replaces the six X's inside the string's own buffer, so pattern holds the
        // created name afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trevale-host-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        // Removal errors go into the error_code and are dropped, so the destructor never throws
        // while the stack unwinds.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Returns false for an unknown "--" word, an option missing its value, or a second bare word (for
// example "a.txt b.txt"). A repeated single-value option keeps its last value, while --map-address
// accumulates.
bool parseArguments(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // Takes the next argument as the option's path and steps past it; false when the option is
        // the last word, as in a trailing "--svg".
        auto value = [&](std::filesystem::path& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (word == "--svg") {
            if (!value(arguments.svg)) return false;
        } else if (word == "--dump") {
            if (!value(arguments.dump)) return false;
        } else if (word == "--module") {
            if (!value(arguments.module)) return false;
        } else if (word == "--profile") {
            if (!value(arguments.profile)) return false;
        } else if (word == "--dialogs") {
            if (!value(arguments.dialogs)) return false;
        } else if (word == "--trust-ca") {
            if (!value(arguments.trustCa)) return false;
        } else if (word == "--network") {
            arguments.network = true;
        } else if (word == "--map-address") {
            // Needs two more words: with argc 4 and "--map-address" at i 2, i + 2 is 4, so it
            // fails.
            if (i + 2 >= argc) return false;
            arguments.addressMappings.push_back({argv[i + 1], argv[i + 2]});
            i += 2;
        } else if (word.rfind("--", 0) == 0 || !arguments.session.empty()) {
            return false;
        } else {
            arguments.session = word;
        }
    }
    return true;
}

}  // namespace

// Returns 2 when the arguments do not parse, 1 when anything later fails, and 0 after the
// transcript is printed.
int main(int argc, char** argv) {
    Arguments arguments;
    if (!parseArguments(argc, argv, arguments)) {
        std::cerr << usage;
        return 2;
    }
    try {
        // With no session argument, the built-in demo text is replayed under its display name.
        std::string text = runner::defaultSession;
        std::string name = runner::defaultSessionName;
        if (!arguments.session.empty()) {
            std::ifstream in(arguments.session);
            if (!in) {
                std::cerr << "trevale-host: cannot read the session " << arguments.session << "\n";
                return 1;
            }
            std::ostringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
            name = arguments.session;
        }
        // The session is parsed before the scratch folder or the runner exist, so a malformed
        // session fails before any module is loaded.
        const runner::Session session = runner::parseSession(text, name);

        // Declared before the runner's inner block, so it is destroyed after the runner, which
        // uses the profile and modules folders inside it.
        ScratchFolder scratch;
        runner::RunnerOptions options;
        // Loaded by its absolute path, never looked up along the loader's search path.
        options.module = std::filesystem::absolute(arguments.module);
        // Without --profile, the profile lives in the scratch folder and disappears when the
        // program exits.
        options.profileDir =
            arguments.profile.empty() ? scratch.path() / "profile" : arguments.profile;
        options.scratchDir = scratch.path() / "modules";
        options.dialogsDir = arguments.dialogs;
        options.web.addressMappings = arguments.addressMappings;
        options.web.reachesNetwork = arguments.network;
        // For tests against a server of their own: its certificate is still verified.
        options.web.trustedCertificatesFile = arguments.trustCa;

        // Outputs start with empty contents, which are filled in only after the session has run.
        std::vector<runner::OutputFile> outputs;
        if (!arguments.svg.empty()) outputs.push_back({"--svg", arguments.svg, {}});
        if (!arguments.dump.empty()) outputs.push_back({"--dump", arguments.dump, {}});
        // The module's property list sits beside it with the ".pipl" extension. Every input is
        // listed so that checkOutputs refuses to overwrite one, such as an --svg path naming the
        // session file.
        auto propertyList = options.module;
        propertyList.replace_extension(".pipl");
        std::vector<std::filesystem::path> inputs{options.module, propertyList,
                                                  options.profileDir / "AppPreferences.txt"};
        if (!arguments.session.empty()) inputs.push_back(arguments.session);
        if (!arguments.trustCa.empty()) {
            if (!std::ifstream(arguments.trustCa)) {
                std::cerr << "trevale-host: --trust-ca: cannot read " << arguments.trustCa.string()
                          << "\n";
                return 1;
            }
            inputs.push_back(arguments.trustCa);
        }
        // Checked before the session runs, so a bad output path costs no replay.
        runner::checkOutputs(outputs, inputs);

        std::vector<std::string> transcript;
        {
            runner::SessionRunner sessionRunner(options);
            sessionRunner.run(session);
            const bool wanted = !arguments.svg.empty() || !arguments.dump.empty();
            // If a drawing was asked for but no document is open, the run exits with 1 and writes
            // nothing.
            if (wanted && !sessionRunner.hasDocument()) {
                std::cerr << "trevale-host: " << (arguments.svg.empty() ? "--dump" : "--svg")
                          << ": the session " << name
                          << " ends with no document open, so there is no drawing to write\n";
                return 1;
            }
            transcript = sessionRunner.transcript();
            // The SVG and dump texts are taken while the runner still exists.
            for (auto& output : outputs) {
                output.contents =
                    output.option == "--svg" ? sessionRunner.svg() : sessionRunner.dump();
            }
        }
        // Only a session that ran to its end writes anything, and then every output or none.
        runner::writeOutputs(outputs);
        // The transcript is printed only after writeOutputs succeeds, so a failed write prints
        // none.
        for (const auto& line : transcript) std::cout << line << "\n";
        if (!arguments.svg.empty())
            std::cout << "drawing written to " << arguments.svg.string() << "\n";
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "trevale-host: " << failure.what() << "\n";
        return 1;
    }
}
