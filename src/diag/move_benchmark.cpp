/*
 * Times full move generation and capture generation on one fixed position. Each generator runs
 * 500000 times into the same list, which is cleared between runs, and the total of moves and the
 * elapsed time are printed.
 */
#include "diag/diagnostics.h"
#include "display/formatting.h"
#include "platform/console.h"
#include "platform/timer.h"
#include "util/text.h"

#include <functional>

namespace torva {
namespace {

// The generator comes in a std::function, so that the compiler cannot hoist it out of the loop.
void timeGenerator(const std::string& label, const std::function<void(MoveList&)>& generate) {
    constexpr int cycles = 500'000;
    MoveList list;
    std::size_t moves = 0;
    const double start = nowSeconds();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        generate(list);
        moves += list.size();
        list.clear();
    }
    const double elapsed = nowSeconds() - start;
    // N/S is the rate of generator calls, not of moves: 500000 cycles in 2 seconds give 250000.
    writeStdout("Cycles: " + toString(cycles) + " " + label + ": " + toString(moves) + " Time: " +
                toString(elapsed) + " N/S: " + toString(perSecond(cycles, elapsed)) + "\n");
}

} // namespace

void runMoveGenBenchmark() {
    Board board;
    board.setFromFen("rnbqkb1r/1p3ppp/p2p1n2/4p1B1/3NP3/2N5/PPP2PPP/R2QKB1R w KQkq e5 12 6");
    timeGenerator("Moves", [&](MoveList& list) { board.generateMoves(list); });
    timeGenerator("Captures", [&](MoveList& list) { board.generateCaptures(list); });
}

} // namespace torva
