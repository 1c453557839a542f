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
};

class Web final : public hostapi::WebSuite {
  public:
    Web(Transcript& transcript, WebSettings settings)
        : transcript_(transcript), settings_(std::move(settings)) {}

    bool openUrl(hostapi::PluginRef plugin, const std::string& address) override;
    std::string requestAddress(const std::string& address) const override;
    std::string trustedCertificatesFile() const override;

  private:
    Transcript& transcript_;
    WebSettings settings_;
};

}  // namespace host
