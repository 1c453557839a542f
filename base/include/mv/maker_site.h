// The maker's web site. Every address of the maker's that a plug-in shows or opens is built on
// this one host name.
#pragma once

namespace mv {

inline constexpr const char* makerSiteHost = "www.morvane.example";
inline constexpr const char* pluginDownloadPage = "https://www.morvane.example/downloads/plugins";

}  // namespace mv
