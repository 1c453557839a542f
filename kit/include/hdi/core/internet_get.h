// An HTTP GET request that runs on a worker thread and reports on the host's main thread.
#pragma once

#include <memory>
#include <string>

#include "hdi/core/callback.h"

namespace hdi::core {

namespace internal {
struct RequestState;
}

class InternetGET {
  public:
    // A new request of the address, owned by the caller; empty for an empty address. Nothing is
    // sent before start().
    static std::unique_ptr<InternetGET> create(const std::string& address, const Callback& response,
                                               const Callback& error);
    // Destroying a request in flight cancels it: neither callback runs. Destroying it inside its
    // own callback is safe: the kit keeps what it still needs until the callback has returned.
    ~InternetGET();
    InternetGET(const InternetGET&) = delete;
    InternetGET& operator=(const InternetGET&) = delete;

    // Sends the request from a worker thread and returns at once. Later exactly one callback runs
    // on the host's main thread when the host next turns its loop: the response callback for a
    // whole answer with a 2xx status, the error callback otherwise (no connection, an untrusted
    // certificate, another status, an answer longer than the kit reads, the time limit). Once the
    // host has begun shutting down no callback runs and nothing is sent. False when the request
    // was not sent: started before, or the host is shutting down.
    bool start();
    // The whole answer body, bytes as received; empty before the response callback.
    std::string responseBody() const;
    // Why the request failed, in the HTTP library's or the server's words; empty before the error
    // callback.
    std::string errorText() const;

  private:
    InternetGET(const std::string& address, const Callback& response, const Callback& error);
    std::shared_ptr<internal::RequestState> state_;
};

}  // namespace hdi::core
