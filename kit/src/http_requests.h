// The kit's requests in flight: started on the main thread, each on a worker thread of its own,
// answered through the host's main-thread queue, and all cancelled at once at shut-down.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "hdi/core/callback.h"
#include "hostapi/queue_suite.h"
#include "http_transfer.h"

namespace hdi::core::internal {

struct RequestState {
    std::string address;
    std::unique_ptr<Callback> onResponse, onError;
    bool started = false;
    std::unique_ptr<HttpTransfer> transfer;
    std::thread worker;
    hostapi::MainThreadQueueSuite* queue = nullptr;  // the host's; it outlives the module
    hostapi::WorkTicket ticket = 0;
    // Written by the worker before it posts, read on the main thread once the post has run.
    TransferOutcome outcome;
    bool delivered = false;  // its callback has begun: the outcome is the caller's to read
};

// Sends the request (main thread). False when it was not sent: started before, or shutting down.
bool startRequest(const std::shared_ptr<RequestState>& state);
// Cancels the request if it is in flight; neither callback runs then (main thread).
void cancelRequest(RequestState& state);
// How many requests are in flight: started, and their callback has not run.
std::size_t requestsInFlight();
// The host has begun shutting down: every transfer is cancelled at once and its worker joined;
// from here on no callback runs and no request starts.
void cancelAllRequests();
// The module shuts down: as cancelAllRequests, then libcurl is released. Requests may start again
// after it, which only a module linked into a test program, started anew, ever does.
void endRequests();

}  // namespace hdi::core::internal
