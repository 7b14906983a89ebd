/*
 * Sets up write signals and engine tables before running the tests.
 */
#include "board/tables.h"
#include "platform/signals.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    torva::ignoreWriteSignals();
    torva::initEngineTables();
    return RUN_ALL_TESTS();
}
