#include "host/web.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <utility>

namespace host {

bool Web::openUrl(hostapi::PluginRef, const std::string& address) {
    if (address.empty()) return false;
    const std::string target = mapped(address);
    transcript_.add("browser opens " + address + (target == address ? "" : " (at " + target + ")"));
    return true;
}

const AddressMapping* Web::mappingFor(const std::string& address) const {
    for (const auto& mapping : settings_.addressMappings) {
        if (address.starts_with(mapping.prefix)) return &mapping;
    }
    return nullptr;
}

std::string Web::mapped(const std::string& address) const {
    const AddressMapping* mapping = mappingFor(address);
    if (mapping == nullptr) return address;
    return mapping->replacement + address.substr(mapping->prefix.size());
}

namespace {

// What the guard needs of an address, read by libcurl's own parser so that the guard sees the host
// the request would really go to.
struct AddressParts {
    bool read = false;         // libcurl reads it as an address with a scheme it supports
    bool userInfo = false;     // it names a user, a password or login options before an "@"
    std::string scheme, host;  // host in lower case
};

AddressParts partsOf(const std::string& address) {
    AddressParts parts;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url) return parts;
    // As libcurl reads a request's address: an address without a scheme is taken for http.
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) {
        return parts;
    }
    const auto part = [&](CURLUPart which, std::string& into) {
        char* text = nullptr;
        if (curl_url_get(url.get(), which, &text, 0) != CURLUE_OK) return false;
        into = text;
        curl_free(text);
        return true;
    };
    std::string ignored;
    parts.userInfo = part(CURLUPART_USER, ignored) || part(CURLUPART_PASSWORD, ignored) ||
                     part(CURLUPART_OPTIONS, ignored);
    parts.read = part(CURLUPART_SCHEME, parts.scheme) && part(CURLUPART_HOST, parts.host);
    for (char& c : parts.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return parts;
}

// A server on this machine (the tests' own) is reached without a network.
bool isLoopback(const AddressParts& parts) {
    return (parts.scheme == "http" || parts.scheme == "https") &&
           (parts.host == "127.0.0.1" || parts.host == "localhost");
}

}  // namespace

std::string Web::requestAddress(const std::string& address) const {
    const AddressMapping* mapping = mappingFor(address);
    const std::string target = mapping == nullptr
                                   ? address
                                   : mapping->replacement + address.substr(mapping->prefix.size());
    const AddressParts parts = partsOf(target);
    // No address at all: the request fails at once, as it would where the address led nowhere.
    const auto refuse = [&](const std::string& why) {
        transcript_.add("web request to " + address + " not sent: " + why);
        return std::string();
    };
    // Credentials in an address go to whoever the address names; no request of a module has any.
    if (parts.userInfo) return refuse("the address holds user information");
    if (mapping != nullptr) {
        // What the module's part of the address adds must not lead to another host than the
        // replacement names.
        if (!parts.read || parts.host != partsOf(mapping->replacement).host) {
            return refuse("it leads elsewhere than " + mapping->replacement);
        }
        return target;
    }
    if (settings_.reachesNetwork || (parts.read && isLoopback(parts))) return target;
    return refuse("this host reaches no network");
}

std::string Web::takeRequestFailure(const std::string& address) {
    if (nextFailure_.empty()) return "";
    transcript_.add("web request to " + address + " failed unsent: " + nextFailure_);
    return std::exchange(nextFailure_, std::string());
}

std::string Web::trustedCertificatesFile() const {
    return settings_.trustedCertificatesFile.string();
}

}  // namespace host
