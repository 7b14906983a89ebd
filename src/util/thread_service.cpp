/*
 * Keeps started threads in a table under rising indexes. The operations look a thread up through
 * find, which holds tableLock just for the lookup, and then act on it unlocked.
 */
#include "util/thread_service.h"

#include <system_error>

namespace torva {

ThreadService& ThreadService::instance() {
    static Win32ThreadService service;
    return service;
}

ThreadIndex Win32ThreadService::startThread(std::function<void()> routine) {
    const std::lock_guard lock(tableLock);
    // Ended threads leave the table only here, when the next one starts.
    std::erase_if(threads, [](const auto& entry) { return entry.second->hasEnded(); });
    try {
        threads.emplace(nextIndex, std::make_shared<Thread>(std::move(routine)));
    } catch (const std::system_error&) {
        return noThread;
    }
    // The index advances only after a successful start.
    return nextIndex++;
}

void Win32ThreadService::terminateThread(ThreadIndex index) {
    // The shared pointer keeps the Thread alive during the wait, even if startThread erases its
    // entry meanwhile.
    if (const auto thread = find(index)) thread->join();
}

void Win32ThreadService::suspendThread(ThreadIndex index) {
    if (const auto thread = find(index)) thread->suspend();
}

void Win32ThreadService::resumeThread(ThreadIndex index) {
    if (const auto thread = find(index)) thread->resume();
}

std::shared_ptr<Thread> Win32ThreadService::find(ThreadIndex index) {
    const std::lock_guard lock(tableLock);
    const auto found = threads.find(index);
    return found == threads.end() ? nullptr : found->second;
}

} // namespace torva
