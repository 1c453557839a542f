// A host whose web requests trust the test's own HTTPS server, and a receiver that records which
// callback of a request ran, on which thread, and what the request held then.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "hdi/core/internet_get.h"
#include "host/host_app.h"
#include "support/https_test_server.h"
#include "support/temp_folder.h"

namespace testing_support {

struct Receiver {
    std::unique_ptr<hdi::core::InternetGET> request;
    int responses = 0, errors = 0;
    std::string body, errorText;
    std::thread::id thread;
    bool dropInCallback = false;   // the callback destroys its own request
    bool throwInCallback = false;  // the callback fails after recording

    void onResponse() {
        ++responses;
        record();
    }
    void onError() {
        ++errors;
        record();
    }
    void record() {
        thread = std::this_thread::get_id();
        body = request->responseBody();
        errorText = request->errorText();
        if (dropInCallback) request.reset();
        if (throwInCallback) throw std::runtime_error("the receiver broke");
    }
    // Creates and starts the request.
    void get(const std::string& address) {
        request = hdi::core::InternetGET::create(
            address, hdi::core::__Callback<Receiver>(this, &Receiver::onResponse),
            hdi::core::__Callback<Receiver>(this, &Receiver::onError));
        request->start();
    }
};

inline host::HostOptions webHostOptions(const std::filesystem::path& profile,
                                        const std::filesystem::path& trusted,
                                        std::vector<host::AddressMapping> mappings = {}) {
    host::HostOptions options{.profileDir = profile};
    options.web.trustedCertificatesFile = trusted;
    options.web.addressMappings = std::move(mappings);
    return options;
}

// Long enough for any request of the kit to end by itself.
inline constexpr std::chrono::seconds waitLimit{60};

}  // namespace testing_support

using testing_support::Receiver;
