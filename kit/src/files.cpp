#include "hdi/core/files.h"

#include <sys/stat.h>

#include <system_error>

#include "host_access.h"
#include "native_path.h"

namespace hdi::core {

std::string userAppDataPath(const std::string& name, bool create) {
    // On this platform the host's profile folder stands for the user's local application data.
    const std::string path = internal::application("userAppDataPath").profileFolder() + "\\" + name;
    if (create && !pathExists(path)) createFolder(path, 0770);
    return path;
}

bool pathExists(const std::string& path) {
    const auto first = path.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    std::string_view trimmed(path);
    trimmed = trimmed.substr(first, path.find_last_not_of(" \t") - first + 1);
    // A root ("/") keeps its one separator.
    while (trimmed.size() > 1 && (trimmed.back() == '\\' || trimmed.back() == '/')) {
        trimmed.remove_suffix(1);
    }
    std::error_code error;
    return std::filesystem::exists(internal::nativePath(trimmed), error);
}

bool createFolder(const std::string& path, std::uint32_t permissions) {
    return ::mkdir(internal::nativePath(path).c_str(), static_cast<mode_t>(permissions)) == 0;
}

}  // namespace hdi::core
