// The host's web services: the user's browser, and where the module's own web requests go.
#pragma once

#include <string>

#include "hostapi/types.h"

namespace hostapi {

class WebSuite {
  public:
    virtual ~WebSuite() = default;

    // Opens the address in the user's web browser; false when no browser could take it.
    virtual bool openUrl(PluginRef plugin, const std::string& address) = 0;
    // The address a module's web request for this address really goes to: the address itself,
    // unless the host is configured to send a prefix of it elsewhere.
    virtual std::string requestAddress(const std::string& address) const = 0;
    // The failure a test host was told to give the module's next web request, taken now: that
    // request is not sent and fails with this text. Empty when the request goes out as usual.
    virtual std::string takeRequestFailure(const std::string& address) = 0;
    // A file of certificate authorities that a module's web requests trust in place of the
    // system's, or empty for the system's own. Certificates are always verified.
    virtual std::string trustedCertificatesFile() const = 0;
};

}  // namespace hostapi
