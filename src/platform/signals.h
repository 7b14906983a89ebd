#pragma once

#include <csignal>

namespace torva {

// Makes a closed pipe or a file size limit fail the write instead of killing the process.
void ignoreWriteSignals();

// From now on a hang-up, Ctrl-C or a request to terminate removes the marked file, and then ends
// the engine as it would have ended it. One that the engine was started to ignore stays ignored.
void handleEndingSignals();

// From now on Ctrl-C, or the same signal from another program, does nothing.
void ignoreInterrupts();

// From now on a request to terminate takes effect after a second, or when it is repeated.
void delayTermination();

// The file that a signal removes before it ends the engine: one at a time, so a mark is refused
// while another file has one, and only the main thread's, since it alone takes those signals and
// the handler then never runs beside a change. The path must stay as it is until it is unmarked.
void markForRemovalOnEnding(const char* path);
void unmarkForRemovalOnEnding(const char* path);

// While it lives, the signals that end the engine wait on the calling thread. A thread that is
// started meanwhile keeps them blocked for good, and so leaves them to the main thread.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    ~EndingSignalsHeld();

private:
    sigset_t previous;
};

} // namespace torva
