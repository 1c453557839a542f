// The host's web services: the browser writes what it opens in the transcript, and a test
// configuration can send the module's requests to a server of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/transcript.h"
#include "hostapi/web_suite.h"

namespace host {

// Requests for an address that starts with `prefix` go to `replacement` followed by the rest.
struct AddressMapping {
    std::string prefix;
    std::string replacement;
};

struct WebSettings {
    // Tried in this order; the first whose prefix starts an address applies.
    std::vector<AddressMapping> addressMappings;
    // Certificate authorities that web requests trust in place of the system's; only tests set
    // it, so that their own server's certificate is verified like any other.
    std::filesystem::path trustedCertificatesFile;
    // Whether a request that no mapping sends elsewhere may go out to the network. Off by default,
    // so that a session or a test never reaches a server it did not start itself and every run
    // gives the same transcript.
    bool reachesNetwork = false;
};

class Web final : public hostapi::WebSuite {
  public:
    Web(Transcript& transcript, WebSettings settings)
        : transcript_(transcript), settings_(std::move(settings)) {}

    bool openUrl(hostapi::PluginRef plugin, const std::string& address) override;
    std::string requestAddress(const std::string& address) const override;
    std::string trustedCertificatesFile() const override;
    std::string takeRequestFailure(const std::string& address) override;

    // The next web request a module starts fails with this text, unsent (a test's way to the
    // failures a machine without a network gives, in their own words).
    void failNextRequest(std::string text) { nextFailure_ = std::move(text); }
    // The failure still waiting for a request; empty for none.
    const std::string& pendingFailure() const { return nextFailure_; }

  private:
    // The address a mapping sends this one to, or the address itself.
    std::string mapped(const std::string& address) const;

    Transcript& transcript_;
    WebSettings settings_;
    std::string nextFailure_;
};

}  // namespace host
