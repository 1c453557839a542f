#include "host/web.h"

namespace host {

bool Web::openUrl(hostapi::PluginRef, const std::string& address) {
    if (address.empty()) return false;
    const std::string target = requestAddress(address);
    transcript_.add("browser opens " + address + (target == address ? "" : " (at " + target + ")"));
    return true;
}

std::string Web::requestAddress(const std::string& address) const {
    for (const auto& mapping : settings_.addressMappings) {
        if (address.starts_with(mapping.prefix)) {
            return mapping.replacement + address.substr(mapping.prefix.size());
        }
    }
    return address;
}

std::string Web::trustedCertificatesFile() const {
    return settings_.trustedCertificatesFile.string();
}

}  // namespace host
