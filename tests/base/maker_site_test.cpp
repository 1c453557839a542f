// The maker's addresses all lie in reserved example domains: nothing the plug-in asks or opens can
// reach a real third party.
#include "mv/maker_site.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string domainOf(std::string address) {
    if (const auto scheme = address.find("://"); scheme != std::string::npos) {
        address = address.substr(scheme + 3);
    }
    if (const auto at = address.find('@'); at != std::string::npos)
        address = address.substr(at + 1);
    return address.substr(0, address.find('/'));
}

TEST(MakerSite, EveryAddressIsInAReservedExampleDomain) {
    const std::vector<std::string> addresses = {
        mv::makerSiteHost,  mv::makerHomePage,   mv::updateServer,        mv::downloadServer,
        mv::supportAddress, mv::kitMakerAddress, mv::pluginDownloadPage()};
    for (const auto& address : addresses) {
        EXPECT_TRUE(domainOf(address).ends_with(".example")) << address;
    }
}

TEST(MakerSite, ServersAreReachedOverHttps) {
    for (const std::string address :
         {mv::makerHomePage, mv::updateServer, mv::downloadServer, mv::kitMakerAddress}) {
        EXPECT_TRUE(address.starts_with("https://")) << address;
    }
}

}  // namespace
