// One HTTP GET performed with libcurl on the calling thread, which another thread can cancel at
// once. The kit's requests run one of these on a worker thread each.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace hdi::core::internal {

// A server that accepts the connection but never answers must not hold a request for long.
inline constexpr std::chrono::milliseconds connectTimeLimit{10'000};
inline constexpr std::chrono::milliseconds totalTimeLimit{20'000};
// The kit's requests fetch short answers: reading stops past this many bytes, and such an answer
// counts as a failure rather than as a cut-off body.
inline constexpr std::size_t largestBody = 64 * 1024;

struct TransferSettings {
    std::string address;
    // Certificate authorities to trust in place of the system's; empty for the system's own.
    std::string trustedCertificatesFile;
};

struct TransferOutcome {
    bool answered = false;  // a whole 2xx answer arrived; body holds it
    bool cancelled = false;
    std::string body;
    std::string errorText;  // why there is no answer
};

inline TransferOutcome failure(std::string errorText, bool cancelled = false) {
    TransferOutcome outcome;
    outcome.cancelled = cancelled;
    outcome.errorText = std::move(errorText);
    return outcome;
}

class HttpTransfer {
  public:
    // Prepares the transfer; libcurl must have been initialised.
    explicit HttpTransfer(const TransferSettings& settings);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sends the request and waits for the whole answer, a failure or a cancellation. Once only.
    TransferOutcome run();
    // Any thread: makes run() return as soon as it can, without an answer.
    void cancel();

  private:
    static std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t receiveHeader(char* data, std::size_t size, std::size_t count, void* self);
    TransferOutcome finish(int curlCode);

    void* easy_ = nullptr;   // CURL*
    void* multi_ = nullptr;  // CURLM*
    std::atomic<bool> cancelled_{false};
    std::string body_;
    bool bodyTooLarge_ = false;
    std::string statusLine_;  // of the last response header block
    char errorBuffer_[256] = {};
};

// libcurl's global set-up: once, on the main thread, before the first transfer; and its release
// when the module shuts down, after every transfer has ended. The set-up refuses (throws) unless
// libcurl is kept loaded for the life of the process.
void initialiseHttp();
void releaseHttp();
// Keeps libcurl loaded until the process ends, even when no module that uses it is left; false
// when it cannot.
bool keepHttpLibraryLoaded();

}  // namespace hdi::core::internal
