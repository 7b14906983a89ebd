#pragma once

#include "platform/thread.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace torva {

using ThreadIndex = int;
inline constexpr ThreadIndex noThread = -1;

// Runs routines beside the command thread. An index is never reused, and one that names no living
// thread is ignored. Any thread may call the operations.
class ThreadService {
public:
    static ThreadService& instance();

    virtual ~ThreadService() = default;

    // Gives noThread if the system has no thread to give.
    virtual ThreadIndex startThread(std::function<void()> routine) = 0;

    // Waits for the thread's end. Nothing is killed: first ask its routine to return.
    virtual void terminateThread(ThreadIndex index) = 0;

    virtual void suspendThread(ThreadIndex index) = 0;
    virtual void resumeThread(ThreadIndex index) = 0;
};

// Threads in the Win32 manner, kept in a table of handles, on top of the platform's own.
class Win32ThreadService final : public ThreadService {
public:
    ThreadIndex startThread(std::function<void()> routine) override;
    void terminateThread(ThreadIndex index) override;
    void suspendThread(ThreadIndex index) override;
    void resumeThread(ThreadIndex index) override;

private:
    // Shared, so that a caller can wait for a thread without holding the lock.
    std::shared_ptr<Thread> find(ThreadIndex index);

    std::mutex tableLock; // Guards the two members below.
    std::map<ThreadIndex, std::shared_ptr<Thread>> threads;
    ThreadIndex nextIndex = 0;
};

} // namespace torva
