// Copies of the module under other file names: other plug-ins of the same maker.
#pragma once

#include <filesystem>

namespace runner {

// Copies the module and its property list to copy (and copy's ".pipl"), each under a temporary
// name first and renamed into place, so no half-written file ever stands under the copy's name.
// Throws std::filesystem::filesystem_error.
void copyModuleFiles(const std::filesystem::path& module, const std::filesystem::path& copy);

}  // namespace runner
