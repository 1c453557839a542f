#include "atomicfile/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "atomicfile/descriptor.h"

namespace atomicfile {
namespace {

std::string tooLarge(std::uintmax_t limit) {
    return "it is larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

SmallFile readSmallFile(const std::filesystem::path& file, std::uintmax_t limit) {
    SmallFile result;
    // Without blocking, so that a FIFO with no writer cannot hold the caller in the open.
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.missing = true;
        } else {
            result.why = std::strerror(errno);
        }
        return result;
    }
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) {
        result.why = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.why = "it is not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        result.why = tooLarge(limit);
        return result;
    }
    // Read straight into the text, one byte beyond the size so that a file that grows while
    // being read shows; it may grow up to the limit.
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    std::string bytes(static_cast<std::size_t>(size + 1), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit) {
                result.why = tooLarge(limit);
                return result;
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(2 * filled, limit + 1)));
        }
        const auto count = ::read(in.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            result.why = std::strerror(errno);
            return result;
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace atomicfile
