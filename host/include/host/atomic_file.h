// Replacing a file atomically: a temporary file in the same folder, flushed, renamed over the old
// one, the folder flushed. A reader finds the old file or the new one, never a mix.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// The steps a test can make fail, one at a time.
enum class FileStep { create, write, flush, rename, flushFolder };

class FileSystemSeam {
  public:
    virtual ~FileSystemSeam() = default;
    // True when the step may go ahead.
    virtual bool allow(FileStep) { return true; }
};

// Throws std::runtime_error naming the file and the failed step; the old file is then untouched.
void replaceFileAtomically(const std::filesystem::path& file, const std::string& contents,
                           FileSystemSeam* seam = nullptr);

}  // namespace host
