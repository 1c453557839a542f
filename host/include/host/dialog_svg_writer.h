// A dialog drawn as an SVG picture of what a user would see: the title bar, then the content area
// with each widget at its dialog coordinates (the SVG's y grows by the title bar's height); static
// text wrapped inside its frame and cut at it, picture labels drawn from the module's PNG files
// (embedded, so the picture stands alone), a box's state, the default button's frame and the
// focused widget.
#pragma once

#include <filesystem>
#include <string>

#include "host/dialogs.h"

namespace host {

// The height of the title bar drawn above the dialog's content area.
inline constexpr double dialogTitleBarHeight = 24;

// resourceFolder: where the dialog's module ships its images; empty when unknown (a picture
// label is then drawn as a box naming its image ids).
std::string dialogSvg(const Dialogs& dialogs, const HostDialog& dialog,
                      const std::filesystem::path& resourceFolder = {});

// A file name for the n-th dialog shown: its number and its title, with every character that
// could reach outside the folder or trouble a file system replaced by '_'.
std::string dialogPictureName(int n, const std::string& title);

}  // namespace host
