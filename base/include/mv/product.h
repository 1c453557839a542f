// What names this product wherever the maker's base or the plug-in shows, stores or asks it: its
// name, its release and the code the update server knows it by. Every text that carries one of
// them is built from here.
#pragma once

namespace mv {

// The plug-in's name: in its menu items, dialog titles and messages, and the name the kit gives
// the host.
inline constexpr const char* productName = "Trevale";
// The release as the About box shows it.
inline constexpr const char* productVersion = "16.2.1";
// The same release as the number an update server's answer is compared with: major, then minor
// and patch as two decimals (16.2.1 is 16.21).
inline constexpr double productVersionNumber = 16.21;
// The major release alone, in the preferences folder's name and the download file's name.
inline constexpr const char* productMajorVersion = "16";
// The product as the update server knows it.
inline constexpr const char* productUpdateCode = "TRVL";

}  // namespace mv
