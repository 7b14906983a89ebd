#include "platform/thread.h"

#include <cerrno>
#include <csignal>

#include <pthread.h>

namespace torva {
namespace {

// POSIX cannot stop a single thread, so the thread is sent a signal and waits in its handler.
constexpr int suspendSignal = SIGUSR1;

thread_local Thread* currentThread = nullptr;

} // namespace

Thread::Thread(std::function<void()> routine)
    : thread([this, routine = std::move(routine)] {
          currentThread = this;
          changeState(State::Starting, State::Running);
          routine();
          state = State::Ended;
          state.notify_all();
      }),
      handle(thread.native_handle()) {}

Thread::~Thread() {
    join();
}

void Thread::suspend() {
    struct sigaction action {};
    action.sa_handler = onSuspendSignal;
    action.sa_flags = SA_RESTART;
    sigaction(suspendSignal, &action, nullptr);

    state.wait(State::Starting);
    if (changeState(State::Running, State::Suspending)) pthread_kill(handle, suspendSignal);
    state.wait(State::Suspending);
}

void Thread::resume() {
    changeState(State::Suspended, State::Running);
}

void Thread::join() {
    resume();
    std::call_once(joined, [this] { thread.join(); });
}

void Thread::onSuspendSignal(int /*signal*/) {
    const int interruptedErrno = errno;
    if (currentThread && currentThread->changeState(State::Suspending, State::Suspended)) {
        currentThread->state.wait(State::Suspended);
    }
    errno = interruptedErrno;
}

bool Thread::changeState(State from, State to) {
    if (!state.compare_exchange_strong(from, to)) return false;
    state.notify_all();
    return true;
}

} // namespace torva
