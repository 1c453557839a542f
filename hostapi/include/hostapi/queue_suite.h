// The host's main-thread queue: how work done on another thread comes back to the main thread.
//
// A module's worker thread may not call the host. It posts a piece of work instead, and the host
// runs it on its main thread at a later turn of its loop. The module promises each piece before
// the worker starts (a ticket), so the host knows work is still to come while nothing has been
// posted yet, and the module can withdraw it when the work must never run (at shut-down).
#pragma once

#include <cstdint>
#include <functional>

#include "hostapi/types.h"

namespace hostapi {

// Names one promised piece of work; never 0, never reused within a host run.
using WorkTicket = std::uint64_t;

class MainThreadQueueSuite {
  public:
    virtual ~MainThreadQueueSuite() = default;

    // Main thread. Promises one piece of work that will be posted later under the returned ticket.
    // Until it has run or been withdrawn, the host counts it as pending.
    virtual WorkTicket expectWork(PluginRef plugin) = 0;
    // Any thread. Hands over the work promised under the ticket; the host runs it on its main
    // thread when it next pumps its loop, never during this call. Work for a ticket that was
    // withdrawn (or already posted) is dropped on the calling thread.
    virtual void post(WorkTicket ticket, std::function<void()> work) = 0;
    // Main thread. Withdraws the ticket: its work, whether posted yet or not, never runs.
    virtual void withdraw(WorkTicket ticket) = 0;
};

}  // namespace hostapi
