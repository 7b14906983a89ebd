/*
 * Loads any bytes as PGN and checks that each game read stays the same when written and read
 * again, and that its moves are sound.
 */
#include "harness.h"
#include "pgn/reader.h"

void torva::fuzz(std::string_view input) {
    std::vector<GameRecord> games;
    FileProblem problem;
    require(loadPgnFile(fileHolding(input), games, problem, {}));
    for (GameRecord& game : games) {
        // Filled in before the first toPgn, so that both texts compared have a result.
        if (game.result.empty()) game.result = unfinishedResult;
        std::vector<GameRecord> copy;
        loadPgnFile(fileHolding(game.toPgn()), copy, problem, {});
        require(copy.size() == 1 && copy[0].toPgn() == game.toPgn());

        for (; game.hasCurrentMove(); game.nextMove()) {
            requireSoundMove(game.position(), game.currentMove());
        }
    }
}
