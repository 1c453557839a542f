// The host's loop as far as a headless host has one: running the work that modules' worker threads
// post to the main thread.
#include <exception>
#include <optional>
#include <string>

#include "host/failure.h"
#include "host/host_app.h"
#include "misuse.h"

namespace host {

std::size_t HostApp::pumpMainThreadQueue() {
    // Only the work posted before this turn began runs now; what it posts waits for the next one.
    const std::size_t due = queue_.postedCount();
    std::size_t ran = 0;
    for (; ran < due; ++ran) {
        auto work = queue_.takePosted();
        if (!work) break;  // withdrawn by work that ran before it
        std::optional<std::string> failure;
        {
            detail::MisuseWatch watch(transcript_);
            try {
                work->run();
            } catch (const hostapi::Misuse&) {
                // Recorded by the watch already.
            } catch (const std::exception& escaped) {
                failure =
                    displayName(work->plugin) +
                    " let an error out of work it posted to the main thread: " + escaped.what();
                transcript_.add("misuse: " + *failure);
            }
            if (!failure) failure = watch.failure();
        }
        if (failure) throw HostFailure(*failure);
    }
    return ran;
}

bool HostApp::waitForPendingWork(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pumpMainThreadQueue();
        if (!queue_.hasPending()) return true;
        if (!queue_.waitForPosted(deadline)) return false;
    }
}

}  // namespace host
