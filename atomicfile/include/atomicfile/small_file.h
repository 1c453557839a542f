// Reading a small file whole, such as a preferences file, without ever blocking or reading
// without end: whatever stands at the path (a FIFO, a device, a link to /dev/zero, a huge or
// sparse file) the read ends at once, and it reads only a regular file up to a size limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace atomicfile {

struct SmallFile {
    // Nothing at the path, or no folder to hold it: nothing stored yet.
    bool missing = false;
    // The file's bytes; nullopt when something is there that could not be read.
    std::optional<std::string> bytes;
    // Why it could not be read ("it is not a regular file", "it is larger than N bytes", or the
    // system's text, such as "Permission denied").
    std::string why;

    // Something is there that was not read: a caller that replaced it would lose it.
    bool unreadable() const { return !missing && !bytes; }
};

SmallFile readSmallFile(const std::filesystem::path& file, std::uintmax_t limit);

}  // namespace atomicfile
