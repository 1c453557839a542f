// A dialog drawn as an SVG picture, so a person can look at its layout: each widget's frame at
// its dialog coordinates, its text, a box's state, the default button's frame and the focused
// widget.
#pragma once

#include <string>

#include "host/dialogs.h"

namespace host {

std::string dialogSvg(const Dialogs& dialogs, const HostDialog& dialog);

// A file name for the n-th dialog shown: its number and its title, with every character that
// could reach outside the folder or trouble a file system replaced by '_'.
std::string dialogPictureName(int n, const std::string& title);

}  // namespace host
