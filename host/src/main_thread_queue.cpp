/*
 * Holds work that module threads hand to the main thread, matched to tickets. A ticket is promised
 * first with expectWork and filled at most once by post. It leaves promised_ when takePosted hands
 * its work out in posting order, or when withdraw or withdrawAll cancel it. So hasPending counts
 * both promised work and posted work not yet taken, while postedCount counts only the posted work.
 * All state sits behind mutex_, and posted_ wakes waitForPosted when work arrives.
 */
#include "host/main_thread_queue.h"

#include <algorithm>
#include <utility>

namespace host {

hostapi::WorkTicket MainThreadQueue::expectWork(hostapi::PluginRef plugin) {
    std::lock_guard lock(mutex_);
    const hostapi::WorkTicket ticket = nextTicket_++;
    promised_[ticket] = {plugin, false};
    return ticket;
}

void MainThreadQueue::post(hostapi::WorkTicket ticket, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        const auto promise = promised_.find(ticket);
        // The work is dropped if the ticket was never promised, was withdrawn or taken already, or
        // was posted before.
        if (promise != promised_.end() && !promise->second.posted) {
            promise->second.posted = true;
            queue_.emplace_back(ticket, Work{promise->second.plugin, std::move(work)});
            posted_.notify_all();
            return;
        }
    }
    // Withdrawn work is dropped here, outside the lock: destroying it may run the module's code.
    work = nullptr;
}

void MainThreadQueue::withdraw(hostapi::WorkTicket ticket) {
    // Declared outside the locked block so that the withdrawn work is destroyed after the lock is
    // released, as in post; withdrawAll does the same.
    std::optional<Work> dropped;
    {
        std::lock_guard lock(mutex_);
        promised_.erase(ticket);
        const auto queued = std::find_if(queue_.begin(), queue_.end(),
                                         [&](const auto& entry) { return entry.first == ticket; });
        if (queued != queue_.end()) {
            dropped = std::move(queued->second);
            queue_.erase(queued);
        }
    }
}

std::optional<MainThreadQueue::Work> MainThreadQueue::takePosted() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    auto [ticket, work] = std::move(queue_.front());
    queue_.pop_front();
    promised_.erase(ticket);
    return std::move(work);
}

std::size_t MainThreadQueue::postedCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

bool MainThreadQueue::hasPending() const {
    std::lock_guard lock(mutex_);
    return !promised_.empty();
}

bool MainThreadQueue::waitForPosted(std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(mutex_);
    // Returns false only when the deadline passes with nothing queued. The predicate absorbs
    // spurious wakeups.
    return posted_.wait_until(lock, deadline, [&] { return !queue_.empty(); });
}

void MainThreadQueue::withdrawAll(hostapi::PluginRef plugin) {
    std::deque<std::pair<hostapi::WorkTicket, Work>> dropped;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(promised_, [&](const auto& entry) { return entry.second.plugin == plugin; });
        for (auto entry = queue_.begin(); entry != queue_.end();) {
            if (entry->second.plugin == plugin) {
                dropped.push_back(std::move(*entry));
                entry = queue_.erase(entry);
            } else {
                ++entry;
            }
        }
    }
}

}  // namespace host
