// Runs a session text through trevale-host, as a user would, and gives back its transcript lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct SessionOutcome {
    int status = -1;
    std::vector<std::string> lines;  // the transcript
    std::string errors;
    bool has(const std::string& part) const;  // a line holds this
    std::string text() const;                 // every line, for failure messages
};

// Runs text as a session file with these options before the default ones; the plug-in's update
// requests go to a closed local port unless an option of `options` maps them first. profile, when
// given, is the host's profile folder (kept from one run to the next).
SessionOutcome runSessionText(const std::string& text, const std::string& options = "",
                              const std::filesystem::path& profile = {});

// Each part is held by a line after the line holding the part before it.
testing::AssertionResult holdsInOrder(const SessionOutcome& outcome,
                                      const std::vector<std::string>& parts);

}  // namespace testing_support

using testing_support::holdsInOrder;
using testing_support::runSessionText;
using testing_support::SessionOutcome;
