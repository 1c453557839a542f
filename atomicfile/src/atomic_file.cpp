#include "atomicfile/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "atomicfile/descriptor.h"

namespace atomicfile {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const char* step) {
    throw std::runtime_error("cannot write " + file.string() + ": " + step + " failed" +
                             (errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : ""));
}

bool allowed(FileSystemSeam* seam, FileStep step) {
    if (seam == nullptr || seam->allow(step)) return true;
    errno = 0;
    return false;
}

bool writeAll(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A temporary file is made readable only by its owner; the file it becomes keeps the old file's
// permissions, or gets those of any new file.
mode_t permissionsFor(const std::filesystem::path& file) {
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void replaceFileAtomically(const std::filesystem::path& file, const std::string& contents,
                           FileSystemSeam* seam) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();

    if (!allowed(seam, FileStep::create)) fail(file, "create");
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) fail(file, "create");
    const std::filesystem::path temporary = pattern;
    bool renamed = false;
    try {
        Descriptor descriptor(fd);
        if (::fchmod(fd, permissionsFor(file)) != 0) fail(file, "create");
        if (!allowed(seam, FileStep::write) || !writeAll(fd, contents)) fail(file, "write");
        if (!allowed(seam, FileStep::flush) || ::fsync(fd) != 0) fail(file, "flush");
        if (!allowed(seam, FileStep::rename) || ::rename(temporary.c_str(), file.c_str()) != 0) {
            fail(file, "rename");
        }
        renamed = true;
        const std::string notFlushed = "cannot flush the folder of " + file.string();
        if (!allowed(seam, FileStep::flushFolder)) throw FolderNotFlushed(notFlushed);
        Descriptor folderDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
        if (folderDescriptor.get() < 0 || ::fsync(folderDescriptor.get()) != 0) {
            throw FolderNotFlushed(notFlushed);
        }
    } catch (...) {
        if (!renamed) ::unlink(temporary.c_str());
        throw;
    }
}

}  // namespace atomicfile
