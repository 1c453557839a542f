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
// a regular file (a device node, a folder, a FIFO), that is one of the run's inputs, that names
// the same file as another output, or that lies inside the profile folder, whether that folder
// or the output exists yet or not: the host and the plug-in keep files there that a later run
// reads.
void checkOutputs(const std::vector<OutputFile>& outputs,
                  const std::vector<std::filesystem::path>& inputs,
                  const std::filesystem::path& profile);

// Refuses the folder that dialog pictures go into when it lies inside the profile folder (or is
// it): a picture could take the name of a file kept there.
void checkPictureFolder(const std::filesystem::path& folder, const std::filesystem::path& profile);

// Writes every output to a temporary file beside it, flushed, and renames them into place only
// when every one was written; otherwise removes the temporary files, leaves every old file as it
// was and throws std::runtime_error naming the file that failed.
void writeOutputs(const std::vector<OutputFile>& outputs);

}  // namespace runner
