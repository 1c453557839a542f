/*
 * Routes a module's web addresses through the settings' prefix mappings and writes to the
 * transcript what would happen. openUrl and requestAddress both go through mapped. requestAddress
 * also decides whether a request may leave this host, and takeRequestFailure hands out a pending
 * failure text once.
 */
#include "host/web.h"

#include <utility>

namespace host {

bool Web::openUrl(hostapi::PluginRef, const std::string& address) {
    if (address.empty()) return false;
    const std::string target = mapped(address);
    transcript_.add("browser opens " + address + (target == address ? "" : " (at " + target + ")"));
    return true;
}

std::string Web::mapped(const std::string& address) const {
    for (const auto& mapping : settings_.addressMappings) {
        if (address.starts_with(mapping.prefix)) {
            return mapping.replacement + address.substr(mapping.prefix.size());
        }
    }
    return address;
}

namespace {

// A server on this machine (the tests' own) is reached without a network.
bool isLoopback(const std::string& address) {
    for (const char* start :
         {"http://127.0.0.1", "https://127.0.0.1", "http://localhost", "https://localhost"}) {
        const std::string prefix = start;
        if (address.starts_with(prefix) &&
            (address.size() == prefix.size() || address[prefix.size()] == ':' ||
             address[prefix.size()] == '/')) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Web::requestAddress(const std::string& address) const {
    const std::string target = mapped(address);
    // A mapped address is always returned, even when the host reaches no network.
    if (target != address || settings_.reachesNetwork || isLoopback(target)) return target;
    // No address at all: the request fails at once, as it would on a machine without a network.
    transcript_.add("web request to " + address + " not sent: this host reaches no network");
    return "";
}

std::string Web::takeRequestFailure(const std::string& address) {
    if (nextFailure_.empty()) return "";
    transcript_.add("web request to " + address + " failed unsent: " + nextFailure_);
    // Clearing the text makes only this one request fail.
    return std::exchange(nextFailure_, std::string());
}

std::string Web::trustedCertificatesFile() const {
    return settings_.trustedCertificatesFile.string();
}

}  // namespace host
