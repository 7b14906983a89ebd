#include "support/matchers.h"
#include "util/thread_service.h"

#include <set>
#include <thread>
#include <vector>

namespace torva {
namespace {

TEST(ThreadService, TwoCallersGetDistinctIndicesAndEveryRoutineRuns) {
    constexpr int threadsEach = 100;
    Win32ThreadService service;
    std::atomic<int> runs = 0;
    std::set<ThreadIndex> mine;
    std::set<ThreadIndex> theirs;
    const auto startMany = [&](std::set<ThreadIndex>& indices) {
        for (int i = 0; i < threadsEach; ++i) indices.insert(service.startThread([&] { ++runs; }));
        for (const ThreadIndex index : indices) service.terminateThread(index);
    };
    std::thread otherCaller([&] { startMany(theirs); });
    startMany(mine);
    otherCaller.join();

    mine.merge(theirs);
    EXPECT_EQ(mine.size(), 2 * threadsEach);
    EXPECT_EQ(runs, 2 * threadsEach);
}

TEST(ThreadService, ASuspendedThreadStandsStillUntilItIsResumed) {
    Win32ThreadService service;
    std::atomic<bool> done = false;
    std::atomic<long> steps = 0;
    const ThreadIndex worker = service.startThread([&] {
        while (!done) ++steps;
    });
    for (int round = 0; round < 20; ++round) {
        // In every other round a second caller suspends the thread at the same time.
        std::vector<std::thread> otherCallers;
        if (round % 2 == 1) otherCallers.emplace_back([&] { service.suspendThread(worker); });
        service.suspendThread(worker);
        for (std::thread& caller : otherCallers) caller.join();
        const long frozenAt = steps;
        for (int turn = 0; turn < 100; ++turn) std::this_thread::yield();
        EXPECT_EQ(steps, frozenAt);

        service.resumeThread(worker);
        while (steps == frozenAt) std::this_thread::yield();
    }

    // Neither a suspended nor an ended thread may make its caller wait for ever.
    service.suspendThread(worker);
    done = true;
    service.terminateThread(worker);
    service.suspendThread(worker);
    service.terminateThread(noThread);
}

} // namespace
} // namespace torva
