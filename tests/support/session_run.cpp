/*
 * Writes the session text to a temp file, runs the runner on it through runCommand and splits
 * standard output into lines; has, text and holdsInOrder then search or print those lines.
 */
#include "support/session_run.h"

#include <fstream>
#include <sstream>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace testing_support {

bool SessionOutcome::has(const std::string& part) const {
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string SessionOutcome::text() const {
    // Standard error comes first, then each line followed by a newline.
    std::string all = errors;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

SessionOutcome runSessionText(const std::string& text, const std::string& options,
                              const std::filesystem::path& profile) {
    TempFolder folder;
    const auto file = folder.path() / "edge.session";
    std::ofstream(file) << text;
    // The options are placed before the default address mapping, so a mapping given in options
    // comes first on the command line.
    std::string command = std::string(TREVALE_RUNNER_PATH) + " " + file.string() + " " + options +
                          " --map-address https://update.morvane.example https://127.0.0.1:1";
    if (!profile.empty()) command += " --profile " + profile.string();
    const CommandResult result = runCommand(command);
    SessionOutcome outcome;
    outcome.status = result.status;
    outcome.errors = result.errors;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) outcome.lines.push_back(line);
    return outcome;
}

testing::AssertionResult holdsInOrder(const SessionOutcome& outcome,
                                      const std::vector<std::string>& parts) {
    auto line = outcome.lines.begin();
    for (const auto& part : parts) {
        while (line != outcome.lines.end() && line->find(part) == std::string::npos) ++line;
        if (line == outcome.lines.end()) {
            return testing::AssertionFailure()
                   << "no line holds \"" << part << "\" in its place in:\n"
                   << outcome.text();
        }
        ++line;
    }
    return testing::AssertionSuccess();
}

}  // namespace testing_support
