/*
 * Turns a backslashed path text into a filesystem path by putting the platform's preferred
 * separator in place of each backslash, which on Windows leaves the text unchanged.
 */
#include "native_path.h"

#include <string>

namespace hdi::core::internal {

std::filesystem::path nativePath(std::string_view path) {
    std::string native(path);
    for (char& c : native) {
        if (c == '\\') c = static_cast<char>(std::filesystem::path::preferred_separator);
    }
    return std::filesystem::path(std::move(native));
}

}  // namespace hdi::core::internal
