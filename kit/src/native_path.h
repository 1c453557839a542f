// The plug-in builds its path texts Windows-style, with backslashes; the kit's file functions
// take them through here to the platform's own separator.
#pragma once

#include <filesystem>
#include <string_view>

namespace hdi::core::internal {

std::filesystem::path nativePath(std::string_view path);

}  // namespace hdi::core::internal
