#pragma once

namespace torva {

// Makes a closed pipe or a file size limit fail the write instead of killing the process.
void ignoreWriteSignals();

// From now on Ctrl-C, or the same signal from another program, does nothing.
void ignoreInterrupts();

// From now on a request to terminate takes effect after a second, or when it is repeated.
void delayTermination();

} // namespace torva
