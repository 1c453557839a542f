// Folders and files of the user. Path texts use backslashes as separators, as the plug-in builds
// them; the kit maps them to the platform's separator.
#pragma once

#include <cstdint>
#include <string>

namespace hdi::core {

// The user's local application-data folder, a backslash and the name. With create, the folder of
// that name is made when missing, with the permission bits 0770; a failure is not reported (ask
// pathExists).
std::string userAppDataPath(const std::string& name, bool create);

// True when a file or folder exists at the path. Blanks around the path and trailing backslashes
// or slashes are ignored.
bool pathExists(const std::string& path);

// Makes that one folder (its parent must exist) with the permission bits; true on success.
bool createFolder(const std::string& path, std::uint32_t permissions);

}  // namespace hdi::core
