// The host's main-thread queue: work that other threads post runs on the main thread when the host
// turns its loop, withdrawn work never runs, and waiting for pending work is bounded.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "host/failure.h"
#include "host/host_app.h"
#include "support/temp_folder.h"

namespace {

class MainThreadQueueTest : public testing::Test {
  protected:
    TempFolder folder;
    host::HostApp app{host::HostOptions{.profileDir = folder.path()}};
    // Bound after app is built, since members are initialized in declaration order.
    host::MainThreadQueue& queue = app.queue();
    std::vector<int> ran;

    // Posts work from a thread of its own, as a module's worker does.
    void postFromWorker(hostapi::WorkTicket ticket, int mark) {
        // The thread is joined before returning, so only the posting happens off the main thread;
        // the work itself waits in the queue.
        std::thread([&, ticket, mark] {
            // mark is copied into the work because the work runs later, during a pump, after this
            // function has returned.
            queue.post(ticket, [this, mark] {
                ran.push_back(mark);
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
            });
        }).join();
    }
    // Taken when the fixture is built on the test's thread, which is the same thread that later
    // pumps the queue.
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadQueueTest, PostedWorkRunsInOrderOnlyWhenTheHostPumps) {
    // expectWork's argument names the module the ticket belongs to, as withdrawAll in
    // AnUnloadedModulesWorkIsDropped shows.
    const auto first = queue.expectWork(1), second = queue.expectWork(1);
    // A promised ticket counts as pending even before anything is posted with it.
    EXPECT_TRUE(queue.hasPending());
    postFromWorker(second, 2);
    postFromWorker(first, 1);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(app.pumpMainThreadQueue(), 2u);
    // Work runs in the order it was posted, not the order the tickets were issued. second was
    // posted first, so 2 comes before 1.
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
    EXPECT_FALSE(queue.hasPending());
    EXPECT_EQ(app.pumpMainThreadQueue(), 0u);
}

TEST_F(MainThreadQueueTest, WithdrawnWorkNeverRuns) {
    const auto before = queue.expectWork(1), after = queue.expectWork(1);
    postFromWorker(before, 1);
    queue.withdraw(before);  // posted, then withdrawn
    // Withdrawal works in either order: work posted under a withdrawn ticket is dropped without
    // complaint.
    queue.withdraw(after);   // withdrawn, then posted
    postFromWorker(after, 2);
    EXPECT_FALSE(queue.hasPending());
    EXPECT_EQ(app.pumpMainThreadQueue(), 0u);
    EXPECT_TRUE(ran.empty());
}

TEST_F(MainThreadQueueTest, ATicketTakesOnePieceOfWork) {
    const auto ticket = queue.expectWork(1);
    postFromWorker(ticket, 1);
    // A second post on a used ticket is ignored, so only mark 1 runs.
    postFromWorker(ticket, 2);
    app.pumpMainThreadQueue();
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

TEST_F(MainThreadQueueTest, WorkPostedWhileThePumpRunsWaitsForTheNextTurn) {
    const auto outer = queue.expectWork(1), inner = queue.expectWork(1);
    queue.post(outer, [&] {
        ran.push_back(1);
        queue.post(inner, [&] { ran.push_back(2); });
    });
    // inner was posted during this pump, so the pump runs one piece and leaves inner for the next
    // turn.
    EXPECT_EQ(app.pumpMainThreadQueue(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(app.pumpMainThreadQueue(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadQueueTest, WorkThatWithdrawsLaterWorkStopsIt) {
    const auto first = queue.expectWork(1), second = queue.expectWork(1);
    queue.post(first, [&] {
        ran.push_back(1);
        queue.withdraw(second);
    });
    queue.post(second, [&] { ran.push_back(2); });
    // second was already queued when first withdrew it, and the pump counts only the work that
    // ran.
    EXPECT_EQ(app.pumpMainThreadQueue(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

TEST_F(MainThreadQueueTest, WaitingEndsWhenNothingIsPendingOrTheTimeIsUp) {
    EXPECT_TRUE(app.waitForPendingWork(std::chrono::milliseconds(0)));
    const auto ticket = queue.expectWork(1);
    EXPECT_FALSE(app.waitForPendingWork(std::chrono::milliseconds(20)));  // promised, not posted
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        queue.post(ticket, [&] { ran.push_back(1); });
    });
    // Waiting also runs the posted work: ran holds 1 without an explicit pump.
    EXPECT_TRUE(app.waitForPendingWork(std::chrono::seconds(60)));
    worker.join();
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

TEST_F(MainThreadQueueTest, AnUnloadedModulesWorkIsDropped) {
    const auto mine = queue.expectWork(1), other = queue.expectWork(2),
               unposted = queue.expectWork(1);
    queue.post(mine, [&] { ran.push_back(1); });
    queue.post(other, [&] { ran.push_back(2); });
    // Withdraws each ticket of module 1, posted or not, so the later post on unposted is dropped
    // while module 2's work still runs.
    queue.withdrawAll(1);
    queue.post(unposted, [&] { ran.push_back(3); });
    app.pumpMainThreadQueue();
    EXPECT_EQ(ran, (std::vector<int>{2}));
    EXPECT_FALSE(queue.hasPending());
}

TEST_F(MainThreadQueueTest, AnErrorEscapingPostedWorkStopsTheHost) {
    const auto ticket = queue.expectWork(1);
    queue.post(ticket, [] { throw std::runtime_error("lost"); });
    // The exception escaping the work becomes a HostFailure, and its message reaches the
    // transcript.
    EXPECT_THROW(app.pumpMainThreadQueue(), host::HostFailure);
    EXPECT_TRUE(app.transcriptLog().contains("lost"));
}

}  // namespace
