// The product's identity: its release as shown and as the number update answers are compared
// with must name the same release.
#include "mv/product.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProductIdentity, TheVersionNumberAndTheMajorReleaseFollowTheVersionText) {
    // "16.2.1": major 16, minor 2, patch 1, which the maker numbers 16.21.
    const std::string version = mv::productVersion;
    const auto first = version.find('.');
    const auto second = version.find('.', first + 1);
    ASSERT_NE(second, std::string::npos) << version;
    const int major = std::stoi(version.substr(0, first));
    const int minor = std::stoi(version.substr(first + 1, second - first - 1));
    const int patch = std::stoi(version.substr(second + 1));
    EXPECT_EQ(mv::productVersionNumber, (major * 100 + minor * 10 + patch) / 100.0);
    EXPECT_EQ(std::string(mv::productMajorVersion), std::to_string(major));
}

}  // namespace
