// The PNG images a module ships next to it, found by image id through its "IDTOFILE" table (one
// "ID FILE" pair a line), for the dialog pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace host::detail {

// The image as a data address ("data:image/png;base64,..."), so a picture holding it stands
// alone; nothing when the folder's table does not list the id or the file is no PNG image. File
// names in the table are taken only as plain names inside the folder.
std::optional<std::string> modulePngDataAddress(const std::filesystem::path& folder,
                                                std::int32_t id);

}  // namespace host::detail
