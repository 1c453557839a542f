// The host's web suite: what the browser opens goes into the transcript, and a test configuration
// sends requests for an address prefix elsewhere.
#include <gtest/gtest.h>

#include <algorithm>

#include "hdi/core/illustrator.h"
#include "host/host_app.h"
#include "support/kit_scope.h"
#include "support/temp_folder.h"

namespace {

host::HostOptions mapped(const std::filesystem::path& profile) {
    host::HostOptions options{.profileDir = profile};
    options.web.addressMappings = {
        {"https://update.morvane.example/check", "https://127.0.0.1:9/c"},
        {"https://update.morvane.example", "https://127.0.0.1:8"},
        {"https://", "https://127.0.0.1:7/"}};
    return options;
}

TEST(WebSuite, TheFirstMappingWhosePrefixStartsTheAddressApplies) {
    TempFolder folder;
    host::HostApp app(mapped(folder.path()));
    struct Case {
        const char* address;
        const char* target;
    };
    for (const Case& each : {
             Case{"https://update.morvane.example/check?p=TRVL", "https://127.0.0.1:9/c?p=TRVL"},
             Case{"https://update.morvane.example/other", "https://127.0.0.1:8/other"},
             Case{"https://update.morvane.example", "https://127.0.0.1:8"},
             Case{"https://www.morvane.example/", "https://127.0.0.1:7/www.morvane.example/"},
             // Not mapped: not sent, the host reaches no network.
             Case{"http://www.morvane.example/", ""},
             Case{"HTTPS://update.morvane.example/", ""},
         }) {
        EXPECT_EQ(app.web().requestAddress(each.address), each.target) << each.address;
    }
}

// Without a mapping a request goes out only when the host is allowed the network, or to a server
// on this machine; otherwise the transcript says it was not sent.
TEST(WebSuite, AnUnmappedRequestGoesOutOnlyWithTheNetworkOrToThisMachine) {
    TempFolder folder;
    host::HostApp closed(host::HostOptions{.profileDir = folder.path()});
    host::HostApp open(host::HostOptions{
        .profileDir = folder.path() / "open",
        .web = {.addressMappings = {}, .trustedCertificatesFile = {}, .reachesNetwork = true}});
    const std::string far = "https://update.morvane.example/check";
    EXPECT_EQ(closed.web().requestAddress(far), "");
    EXPECT_TRUE(closed.transcriptLog().contains("web request to " + far + " not sent"));
    EXPECT_EQ(open.web().requestAddress(far), far);
    for (const char* near :
         {"https://127.0.0.1:4443/c", "http://localhost/x", "https://127.0.0.1"}) {
        EXPECT_EQ(closed.web().requestAddress(near), near);
    }
    EXPECT_EQ(closed.web().requestAddress("https://127.0.0.10/"), "");
    EXPECT_EQ(closed.web().requestAddress("https://localhost.example/"), "");
}

// The guard reads an address as libcurl does, so no address that merely starts like one on this
// machine, or like a mapping's replacement, reaches another host.
TEST(WebSuite, TheGuardComparesTheHostTheRequestWouldReach) {
    TempFolder folder;
    host::HostOptions options{.profileDir = folder.path()};
    options.web.addressMappings = {{"https://update.morvane.example/check", "https://127.0.0.1"},
                                   {"https://mapped.example", "https://127.0.0.1:9"}};
    host::HostApp closed(options);
    options.profileDir = folder.path() / "open";
    options.web.reachesNetwork = true;
    host::HostApp open(options);
    struct Case {
        const char* address;
        const char* closedTarget;  // what the host without a network sends
        const char* openTarget;    // what the host with one sends
        const char* why;           // in the transcript when the closed host sends nothing
    };
    for (const Case& each : {
             Case{"https://127.0.0.1:443@update.morvane.example/x", "", "",
                  "the address holds user information"},
             Case{"https://user:secret@127.0.0.1/x", "", "", "the address holds user information"},
             Case{"http://localhost;auth=x@evil.example/", "", "",
                  "the address holds user information"},
             Case{"https://mapped.example@evil.example/", "", "",
                  "the address holds user information"},
             // What the module adds leads elsewhere than the replacement names.
             Case{"https://update.morvane.example/check.evil.example/x", "", "",
                  "it leads elsewhere than https://127.0.0.1"},
             Case{"https://update.morvane.example/check/x?y", "https://127.0.0.1/x?y",
                  "https://127.0.0.1/x?y", ""},
             // Not mapped: a server on this machine only, however it is written.
             Case{"https://127.0.0.1.evil.example/", "", "https://127.0.0.1.evil.example/",
                  "this host reaches no network"},
             Case{"https://LOCALHOST:8443/x", "https://LOCALHOST:8443/x",
                  "https://LOCALHOST:8443/x", ""},
             Case{"127.0.0.1/x", "127.0.0.1/x", "127.0.0.1/x", ""},
             Case{"ftp://127.0.0.1/x", "", "ftp://127.0.0.1/x", "this host reaches no network"},
             Case{"update.morvane.example/x", "", "update.morvane.example/x",
                  "this host reaches no network"},
         }) {
        EXPECT_EQ(closed.web().requestAddress(each.address), each.closedTarget) << each.address;
        EXPECT_EQ(open.web().requestAddress(each.address), each.openTarget) << each.address;
        if (*each.why != '\0') {
            EXPECT_TRUE(closed.transcriptLog().contains(std::string("web request to ") +
                                                        each.address + " not sent: " + each.why))
                << each.address;
        }
    }
}

TEST(WebSuite, OpenUrlWritesTheAddressInTheTranscript) {
    TempFolder folder;
    host::HostApp app(host::HostOptions{.profileDir = folder.path()});
    host::HostApp mapping(mapped(folder.path() / "mapped"));
    {
        KitScope scope(app);
        EXPECT_TRUE(hdi::core::Illustrator::instance()->openUrl("https://www.morvane.example/"));
        EXPECT_FALSE(hdi::core::Illustrator::instance()->openUrl(""));
    }
    {
        KitScope scope(mapping);
        hdi::core::Illustrator::instance()->openUrl("http://download.morvane.example/a.zip");
        hdi::core::Illustrator::instance()->openUrl("https://download.morvane.example/a.zip");
    }
    EXPECT_EQ(app.transcript().back(), "browser opens https://www.morvane.example/");
    EXPECT_EQ(std::count_if(app.transcript().begin(), app.transcript().end(),
                            [](const std::string& line) { return line.starts_with("browser"); }),
              1);  // an empty address opens nothing
    const auto& lines = mapping.transcript();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "browser opens http://download.morvane.example/a.zip");
    EXPECT_EQ(lines.back(),
              "browser opens https://download.morvane.example/a.zip (at "
              "https://127.0.0.1:7/download.morvane.example/a.zip)");
}

TEST(WebSuite, OnlyTheTestConfigurationNamesCertificatesToTrust) {
    TempFolder folder;
    host::HostApp plain(host::HostOptions{.profileDir = folder.path()});
    EXPECT_EQ(plain.web().trustedCertificatesFile(), "");
    host::HostOptions options{.profileDir = folder.path()};
    options.web.trustedCertificatesFile = folder.path() / "ca.pem";
    host::HostApp testing(options);
    EXPECT_EQ(testing.web().trustedCertificatesFile(), (folder.path() / "ca.pem").string());
}

}  // namespace
