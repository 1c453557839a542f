#include "http_transfer.h"

#include <curl/curl.h>

#include <stdexcept>

namespace hdi::core::internal {
namespace {

bool httpInitialised = false;

CURL* easyOf(void* handle) {
    return static_cast<CURL*>(handle);
}
CURLM* multiOf(void* handle) {
    return static_cast<CURLM*>(handle);
}

// "HTTP/1.1 503 Service Unavailable" gives "503 Service Unavailable".
std::string statusOf(const std::string& statusLine, long code) {
    const auto blank = statusLine.find(' ');
    if (blank == std::string::npos) return std::to_string(code);
    return statusLine.substr(blank + 1);
}

}  // namespace

void initialiseHttp() {
    if (httpInitialised) return;
    if (!keepHttpLibraryLoaded()) {
        // A lookup left running at the module's unload would then run in unloaded code.
        throw std::runtime_error("the HTTP library cannot be kept loaded, so it is not used");
    }
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("the HTTP library could not be initialised");
    }
    httpInitialised = true;
}

void releaseHttp() {
    if (!httpInitialised) return;
    curl_global_cleanup();
    httpInitialised = false;
}

HttpTransfer::HttpTransfer(const TransferSettings& settings) {
    easy_ = curl_easy_init();
    multi_ = curl_multi_init();
    if (easy_ == nullptr || multi_ == nullptr) {
        if (easy_ != nullptr) curl_easy_cleanup(easyOf(easy_));
        if (multi_ != nullptr) curl_multi_cleanup(multiOf(multi_));
        throw std::runtime_error("no HTTP transfer could be made");
    }
    CURL* easy = easyOf(easy_);
    curl_easy_setopt(easy, CURLOPT_URL, settings.address.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // A worker thread must not be interrupted by signals meant for the host.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeLimit.count()));
#if LIBCURL_VERSION_NUM >= 0x075700
    // A name lookup cannot be cancelled. Without this, ending the transfer during one (the host
    // quitting, the request dropped) would wait for the lookup, as long as the system's resolver
    // takes; with it, libcurl leaves its resolver thread to finish alone. That thread runs
    // libcurl's code after the module may have gone, which is why the kit keeps libcurl loaded
    // for the life of the process (keepHttpLibraryLoaded).
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustedCertificatesFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings.trustedCertificatesFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::receiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_multi_add_handle(multiOf(multi_), easy);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(multiOf(multi_), easyOf(easy_));
    curl_easy_cleanup(easyOf(easy_));
    curl_multi_cleanup(multiOf(multi_));
}

void HttpTransfer::cancel() {
    cancelled_ = true;
    curl_multi_wakeup(multiOf(multi_));
}

TransferOutcome HttpTransfer::run() {
    CURLM* multi = multiOf(multi_);
    int running = 1;
    while (!cancelled_) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running == 0) break;
        // Returns early when a socket is ready or cancel() wakes it.
        if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) break;
    }
    if (cancelled_) return failure("The request was cancelled.", true);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) return finish(message->data.result);
    }
    return failure("The request ended without a result.");
}

TransferOutcome HttpTransfer::finish(int curlCode) {
    TransferOutcome outcome;
    if (bodyTooLarge_) {
        outcome.errorText = "The answer is longer than " + std::to_string(largestBody) + " bytes.";
        return outcome;
    }
    if (curlCode != CURLE_OK) {
        outcome.errorText = errorBuffer_[0] != '\0'
                                ? std::string(errorBuffer_)
                                : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        return outcome;
    }
    long code = 0;
    curl_easy_getinfo(easyOf(easy_), CURLINFO_RESPONSE_CODE, &code);
    if (code < 200 || code > 299) {
        // A proxy's or server's error page is no answer to the request.
        const std::string status = statusOf(statusLine_, code);
        // A reason phrase that ends a sentence of its own gets no second full stop.
        outcome.errorText = "The server answered " + status + (status.ends_with('.') ? "" : ".");
        return outcome;
    }
    outcome.answered = true;
    outcome.body = std::move(body_);
    return outcome;
}

std::size_t HttpTransfer::receiveBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    if (transfer.body_.size() + length > largestBody) {
        transfer.bodyTooLarge_ = true;
        return 0;  // ends the transfer
    }
    transfer.body_.append(data, length);
    return length;
}

std::size_t HttpTransfer::receiveHeader(char* data, std::size_t size, std::size_t count,
                                        void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    std::string line(data, length);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        transfer.statusLine_ = std::move(line);
    }
    return length;
}

}  // namespace hdi::core::internal
