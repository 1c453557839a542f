// The host's main-thread queue: work that modules' worker threads post, run when the host pumps.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "hostapi/queue_suite.h"

namespace host {

class MainThreadQueue final : public hostapi::MainThreadQueueSuite {
  public:
    struct Work {
        hostapi::PluginRef plugin = 0;
        std::function<void()> run;
    };

    hostapi::WorkTicket expectWork(hostapi::PluginRef plugin) override;
    void post(hostapi::WorkTicket ticket, std::function<void()> work) override;
    void withdraw(hostapi::WorkTicket ticket) override;

    // The oldest posted work, taken off the queue; empty when nothing has been posted.
    std::optional<Work> takePosted();
    // How many pieces were posted and not yet taken.
    std::size_t postedCount() const;
    // True while any promised work has not been taken or withdrawn.
    bool hasPending() const;
    // Blocks until some work is posted or the deadline passes; true when work is there.
    bool waitForPosted(std::chrono::steady_clock::time_point deadline) const;
    // Withdraws every ticket of a module (it is being unloaded).
    void withdrawAll(hostapi::PluginRef plugin);

  private:
    struct Promise {
        hostapi::PluginRef plugin = 0;
        bool posted = false;
    };

    mutable std::mutex mutex_;
    mutable std::condition_variable posted_;
    hostapi::WorkTicket nextTicket_ = 1;
    std::map<hostapi::WorkTicket, Promise> promised_;
    std::deque<std::pair<hostapi::WorkTicket, Work>> queue_;
};

}  // namespace host
