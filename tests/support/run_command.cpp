/*
 * Runs a command through the shell with standard error redirected to a file in a temp folder,
 * reads standard output from the pipe, then reads that file once the command has ended.
 */
#include "support/run_command.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace testing_support {

CommandResult runCommand(const std::string& commandLine) {
    TempFolder folder;
    const auto errorsFile = folder.path() / "stderr";
    CommandResult result;
    FILE* pipe = ::popen((commandLine + " 2>" + errorsFile.string()).c_str(), "r");
    // When the pipe cannot be opened, the result keeps status -1 and empty texts.
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // A command ended by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(errorsFile);
    std::ostringstream text;
    text << errors.rdbuf();
    result.errors = text.str();
    return result;
}

}  // namespace testing_support
