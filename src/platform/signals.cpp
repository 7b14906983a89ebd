#include "platform/signals.h"

#include <csignal>

#include <unistd.h>

namespace torva {

void ignoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void ignoreInterrupts() {
    std::signal(SIGINT, SIG_IGN);
}

void delayTermination() {
    std::signal(SIGALRM, [](int) { std::raise(SIGTERM); });

    struct sigaction action {};
    action.sa_handler = [](int) { alarm(1); };
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace torva
