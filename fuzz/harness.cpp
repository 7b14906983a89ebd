/*
 * Holds the checks that the fuzz targets share and the entry point that libFuzzer calls, which
 * hands each input to the target's own fuzz.
 */
#include "harness.h"

#include "notation/coordinates.h"
#include "notation/san.h"

#include <cstdlib>
#include <fstream>

#include <sys/mman.h>

namespace torva {

void require(bool condition) {
    if (!condition) std::abort();
}

std::string fileHolding(std::string_view bytes) {
    static const std::string path = "/proc/self/fd/" + std::to_string(memfd_create("input", 0));
    // Opening the file truncates it, so nothing of a longer input before remains, and the
    // temporary stream closes at the end of the statement, which flushes the bytes before the path
    // is used.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void requireSoundMove(const Board& board, Move move) {
    require(board.isLegal(move));
    require(resolveSan(moveToSan(move, board), board).sameAs(move));
    require(parseCoordinateMove(moveToCoordinate(move, board), board).sameAs(move));

    const Board next = board.after(move);
    // Compares the state that the move updated with the same state computed afresh.
    Board rebuilt = next;
    rebuilt.recompute();
    require(next == rebuilt && next.isPlayable());
}

} // namespace torva

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer chooses the name.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    [[maybe_unused]] static const bool tablesBuilt = (torva::initEngineTables(), true);
    torva::fuzz({data, size});
    return 0;
}
