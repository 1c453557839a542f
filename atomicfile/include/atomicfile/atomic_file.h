// Replacing a file atomically: a temporary file in the same folder, flushed, renamed over the old
// one, the folder flushed. A reader finds the old file or the new one, never a mix.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace atomicfile {

// The steps a test can make fail, one at a time.
enum class FileStep { create, write, flush, rename, flushFolder };

class FileSystemSeam {
  public:
    virtual ~FileSystemSeam() = default;
    // True when the step may go ahead.
    virtual bool allow(FileStep) { return true; }
};

// The new file took the old one's place, but the folder could not be flushed: it may not survive a
// crash of the machine.
class FolderNotFlushed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws std::runtime_error naming the file and the failed step; the old file is then untouched,
// except for FolderNotFlushed, thrown when only the last step failed.
void replaceFileAtomically(const std::filesystem::path& file, const std::string& contents,
                           FileSystemSeam* seam = nullptr);

}  // namespace atomicfile
