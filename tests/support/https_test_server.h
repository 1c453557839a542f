// The test's own HTTPS server on 127.0.0.1 (tests/support/https_server.py), with a certificate
// made for it at run time in a temporary folder. Nothing a test sends goes anywhere else.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace testing_support {

class HttpsTestServer {
  public:
    HttpsTestServer();
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // "https://127.0.0.1:PORT" followed by the path.
    std::string address(const std::string& path) const;
    // The server's self-signed certificate, to trust as a certificate authority.
    const std::filesystem::path& certificate() const { return certificate_; }
    // Every request line the server has read so far.
    std::vector<std::string> requests() const;
    // Waits until the server has read a request for the path; false when none came in time.
    bool waitForRequest(const std::string& path) const;

    // A self-signed certificate for 127.0.0.1 and its key, made with openssl.
    static void makeCertificate(const std::filesystem::path& certificate,
                                const std::filesystem::path& key);

  private:
    TempFolder folder_;
    std::filesystem::path certificate_;
    pid_t server_ = -1;
    int port_ = 0;
};

}  // namespace testing_support

using testing_support::HttpsTestServer;
