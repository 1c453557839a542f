// The maker's addresses on the web, and the kit maker's, in one place. Every address of the
// maker's that a plug-in shows, opens or asks is built on these. All are reserved example domains.
#pragma once

#include <string>

namespace mv {

// The maker's web site, as the user reads it in messages.
inline constexpr const char* makerSiteHost = "www.morvane.example";
// The maker's home page, opened in the browser.
inline constexpr const char* makerHomePage = "https://www.morvane.example/";
// Where the plug-ins ask for the current version of their product.
inline constexpr const char* updateServer = "https://update.morvane.example";
// Where the plug-ins' builds are downloaded from. Downloads go over HTTPS only: software fetched
// unprotected could be swapped on the way.
inline constexpr const char* downloadServer = "https://download.morvane.example";
// Where users write when something keeps failing.
inline constexpr const char* supportAddress = "support@morvane.example";
// The web address of the maker of the plug-in kit, named in the acknowledgement.
inline constexpr const char* kitMakerAddress = "https://www.hotdoor.example";

// The page where the maker's plug-ins are downloaded.
inline std::string pluginDownloadPage() {
    return std::string("https://") + makerSiteHost + "/downloads/plugins";
}

}  // namespace mv
