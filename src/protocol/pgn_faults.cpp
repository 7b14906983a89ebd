/*
 * Writes a fault as one labelled line; any kind but BadFen gets the move label.
 */
#include "protocol/pgn_faults.h"

#include "platform/console.h"
#include "util/text.h"

namespace torva {

void printPgnFault(const PgnFault& fault) {
    const char* label =
        fault.kind == PgnFault::Kind::BadFen ? "ERROR: BAD FEN: " : "ERROR: BAD MOVE: ";
    writeStdout(label + printable(fault.text) + "\n");
}

} // namespace torva
