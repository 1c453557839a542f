#include "http_requests.h"

#include <map>
#include <system_error>

#include "host_access.h"
#include "host_log.h"

namespace hdi::core::internal {
namespace {

// Main thread only, like every other kit state.
std::map<hostapi::WorkTicket, std::shared_ptr<RequestState>> inFlight;
bool shuttingDown = false;

void deliver(hostapi::WorkTicket ticket) {
    const auto entry = inFlight.find(ticket);
    if (entry == inFlight.end() || shuttingDown) return;
    // The kit's own reference: the caller may destroy the request inside its callback.
    const std::shared_ptr<RequestState> state = entry->second;
    inFlight.erase(entry);
    // A worker that has posted is ending; a request failed before a transfer has none.
    if (state->worker.joinable()) state->worker.join();
    state->transfer.reset();
    state->delivered = true;
    const auto& callback = state->outcome.answered ? state->onResponse : state->onError;
    try {
        if (callback) callback->execute();
    } catch (...) {
        // Nothing may cross into the host's loop; as for a message, the failure ends the callback
        // and goes to the host's log.
        try {
            logToHost("InternetGET: the " +
                      std::string(state->outcome.answered ? "response" : "error") +
                      " callback of " + state->address + " " + howCurrentExceptionFailed());
        } catch (...) {
            // No memory left to say it.
        }
    }
}

void postOutcome(hostapi::MainThreadQueueSuite& queue, hostapi::WorkTicket ticket) {
    queue.post(ticket, [ticket] { deliver(ticket); });
}

void stop(RequestState& state) {
    if (state.transfer) state.transfer->cancel();
}

void retire(RequestState& state) {
    if (state.worker.joinable()) state.worker.join();
    state.transfer.reset();
    state.queue->withdraw(state.ticket);
}

}  // namespace

bool startRequest(const std::shared_ptr<RequestState>& state) {
    if (state->started || shuttingDown) return false;
    auto& web = internal::web("InternetGET::start");
    state->queue = &internal::mainThreadQueue("InternetGET::start");
    state->ticket = state->queue->expectWork(pluginRef());
    state->started = true;
    inFlight[state->ticket] = state;
    // A failure the host gives in place of sending: still one callback, at the host's next turn.
    if (std::string failed = web.takeRequestFailure(state->address); !failed.empty()) {
        state->outcome = failure(std::move(failed));
        postOutcome(*state->queue, state->ticket);
        return true;
    }
    const TransferSettings settings{web.requestAddress(state->address),
                                    web.trustedCertificatesFile()};
    try {
        initialiseHttp();
        state->transfer = std::make_unique<HttpTransfer>(settings);
        state->worker = std::thread([raw = state.get()] {
            raw->outcome = raw->transfer->run();
            postOutcome(*raw->queue, raw->ticket);
        });
    } catch (const std::exception& problem) {
        // Still exactly one callback: the error, at the host's next turn.
        state->transfer.reset();
        state->outcome = failure(problem.what());
        postOutcome(*state->queue, state->ticket);
    }
    return true;
}

void cancelRequest(RequestState& state) {
    const auto entry = inFlight.find(state.ticket);
    if (!state.started || entry == inFlight.end()) return;
    stop(state);
    retire(state);
    inFlight.erase(entry);
}

std::size_t requestsInFlight() {
    return inFlight.size();
}

void cancelAllRequests() {
    shuttingDown = true;
    // Wake every transfer first, so the workers end side by side rather than one after another.
    for (auto& [ticket, state] : inFlight) stop(*state);
    for (auto& [ticket, state] : inFlight) retire(*state);
    inFlight.clear();
}

void endRequests() {
    cancelAllRequests();
    releaseHttp();
    shuttingDown = false;
}

}  // namespace hdi::core::internal
