// Runs a command line and gathers its exit status and what it wrote.
#pragma once

#include <string>

namespace testing_support {

struct CommandResult {
    int status = -1;
    std::string output;  // standard output
    std::string errors;  // standard error
};

CommandResult runCommand(const std::string& commandLine);

}  // namespace testing_support

using testing_support::runCommand;
