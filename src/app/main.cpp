/*
 * Sets up the signal handling before the engine starts and serves commands.
 */
#include "app/engine.h"
#include "platform/signals.h"

int main() {
    torva::ignoreWriteSignals();
    torva::handleEndingSignals();
    torva::Engine& engine = torva::Engine::instance();
    engine.initialize();
    engine.run();
}
