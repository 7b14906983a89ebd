#include "platform/signals.h"

#include <array>
#include <atomic>
#include <csignal>

#include <pthread.h>
#include <unistd.h>

namespace torva {
namespace {

// What ends the engine from outside and can be caught: a closed terminal, Ctrl-C, a request.
constexpr std::array endingSignals{SIGHUP, SIGINT, SIGTERM};

// The path of the marked file, or nothing.
std::atomic<const char*> markedFile = nullptr;
static_assert(std::atomic<const char*>::is_always_lock_free, "it is read in a signal handler");

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Does only what a signal handler may. A signal waits while its own handler runs, so raised again
// it ends the engine as the handler returns.
void removeMarkedFileAndEnd(int signal) {
    if (const char* path = markedFile.load()) unlink(path);
    setHandler(signal, SIG_DFL);
    raise(signal);
}

} // namespace

void ignoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void handleEndingSignals() {
    for (const int signal : endingSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler != SIG_IGN) setHandler(signal, removeMarkedFileAndEnd);
    }
}

void ignoreInterrupts() {
    std::signal(SIGINT, SIG_IGN);
}

void delayTermination() {
    setHandler(SIGALRM, [](int) { removeMarkedFileAndEnd(SIGTERM); });
    setHandler(SIGTERM, [](int) {
        alarm(1);
        setHandler(SIGTERM, removeMarkedFileAndEnd);
    });
}

void markForRemovalOnEnding(const char* path) {
    if (gettid() != getpid()) return;
    const char* none = nullptr;
    markedFile.compare_exchange_strong(none, path);
}

void unmarkForRemovalOnEnding(const char* path) {
    markedFile.compare_exchange_strong(path, nullptr);
}

// The alarm of a delayed termination is held too, since its handler ends the engine.
EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : endingSignals) sigaddset(&held, signal);
    sigaddset(&held, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &held, &previous);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

} // namespace torva
