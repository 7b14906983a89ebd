#include "platform/thread.h"

#include "platform/signals.h"

#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace torva {
namespace {

// POSIX cannot stop a single thread, so the thread is sent a signal and waits in its handler.
constexpr int suspendSignal = SIGUSR1;

thread_local Thread* currentThread = nullptr;

// The thread keeps the signals that end the engine held, and so leaves them to the main thread.
template <typename Routine>
std::thread startWithEndingSignalsHeld(Routine&& routine) {
    const EndingSignalsHeld held;
    return std::thread(std::forward<Routine>(routine));
}

} // namespace

Thread::Channel::Channel() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
}

Thread::Channel::~Channel() {
    for (const int end : ends) close(end);
}

void Thread::Channel::send(End from) const {
    const char byte = 0;
    while (write(ends[from], &byte, 1) < 0 && errno == EINTR) continue;
}

void Thread::Channel::await(End at) const {
    char byte = 0;
    while (read(ends[at], &byte, 1) < 0 && errno == EINTR) continue;
}

Thread::Thread(std::function<void()> routine)
    : thread(startWithEndingSignalsHeld([this, routine = std::move(routine)] {
          currentThread = this;
          changeState(State::Starting, State::Running);
          routine();
          // A caller that has sent the signal too late waits for a byte all the same.
          if (state.exchange(State::Ended) == State::Suspending) channel.send(Channel::ThreadEnd);
          state.notify_all();
      })),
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
    if (changeState(State::Running, State::Suspending)) {
        pthread_kill(handle, suspendSignal);
        channel.await(Channel::CallerEnd);
        // The handler may not wake those who wait below; this thread does it for it.
        state.notify_all();
    }
    state.wait(State::Suspending);
}

void Thread::resume() {
    if (changeState(State::Suspended, State::Running)) channel.send(Channel::CallerEnd);
}

void Thread::join() {
    resume();
    std::call_once(joined, [this] { thread.join(); });
}

// Does only what a signal handler may: a lock-free exchange, and a byte each way.
void Thread::onSuspendSignal(int /*signal*/) {
    const int interruptedErrno = errno;
    auto expected = State::Suspending;
    if (currentThread && currentThread->state.compare_exchange_strong(expected, State::Suspended)) {
        currentThread->channel.send(Channel::ThreadEnd);
        currentThread->channel.await(Channel::ThreadEnd);
    }
    errno = interruptedErrno;
}

bool Thread::changeState(State from, State to) {
    if (!state.compare_exchange_strong(from, to)) return false;
    state.notify_all();
    return true;
}

} // namespace torva
