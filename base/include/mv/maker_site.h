// The maker's web site. Every address of the maker's that a plug-in shows or opens is built on
// this one host name.
#pragma once

#include <string>

namespace mv {

inline constexpr const char* makerSiteHost = "www.morvane.example";

// The page where the maker's plug-ins are downloaded.
inline std::string pluginDownloadPage() {
    return std::string("https://") + makerSiteHost + "/downloads/plugins";
}

}  // namespace mv
