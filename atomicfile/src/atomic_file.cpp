#include "atomicfile/atomic_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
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

// Six letters or digits that another writer is unlikely to pick at the same moment; O_EXCL sees
// to it that a name taken is never used twice.
std::string randomLetters() {
    static constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != sizeof bits) {
        // No randomness to be had yet: the clock and the process tell writers apart well enough.
        bits = static_cast<std::uint64_t>(
                   std::chrono::steady_clock::now().time_since_epoch().count()) *
                   0x9E3779B97F4A7C15u ^
               static_cast<std::uint64_t>(::getpid());
    }
    std::string name(6, ' ');
    for (char& c : name) {
        c = letters[bits % (sizeof letters - 1)];
        bits /= sizeof letters - 1;
    }
    return name;
}

// A temporary file beside the file, made only by this call. It is created with the mode the file
// will have: the old file's, set with fchmod (the process's umask may have narrowed it), or for a
// new file that of any new file, which the umask narrows in the open itself. The umask is never
// set: it belongs to the whole process, and other threads may be making files meanwhile.
// The result is -1, with errno set, when no file could be made.
int createTemporary(const std::filesystem::path& file, const std::filesystem::path& folder,
                    std::filesystem::path& temporary) {
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    // The new file is readable by no one else before it has the old file's mode.
    const mode_t createMode = replacing ? 0600 : 0666;
    const std::string prefix = "." + file.filename().string() + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / (prefix + randomLetters());
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = error;
            return -1;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

void replaceFileAtomically(const std::filesystem::path& file, const std::string& contents,
                           FileSystemSeam* seam) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");

    if (!allowed(seam, FileStep::create)) fail(file, "create");
    std::filesystem::path temporary;
    const int fd = createTemporary(file, folder, temporary);
    if (fd < 0) fail(file, "create");
    bool renamed = false;
    try {
        Descriptor descriptor(fd);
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
