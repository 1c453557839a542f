// The files a run writes (the drawing as SVG, the exact dump): all of them or none.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace runner {

struct OutputFile {
    std::string option;  // "--svg", "--dump": named in errors
    std::filesystem::path file;
    std::string contents;
};

// Refuses (std::runtime_error naming the option and the file) an output that is there but is not
// a regular file (a device node, a folder, a FIFO), or that is one of the run's inputs.
void checkOutputs(const std::vector<OutputFile>& outputs,
                  const std::vector<std::filesystem::path>& inputs);

// Writes every output to a temporary file beside it, flushed, and renames them into place only
// when every one was written; otherwise removes the temporary files, leaves every old file as it
// was and throws std::runtime_error naming the file that failed.
void writeOutputs(const std::vector<OutputFile>& outputs);

}  // namespace runner
