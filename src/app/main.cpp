#include "app/engine.h"
#include "platform/signals.h"

int main() {
    torva::ignoreWriteSignals();
    torva::Engine& engine = torva::Engine::instance();
    engine.initialize();
    engine.run();
}
