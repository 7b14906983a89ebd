#include "harness.h"
#include "notation/coordinates.h"
#include "notation/san.h"
#include "util/text.h"

// Plays whichever words of the input are legal, from a position with every kind of move.
void torva::fuzz(std::string_view input) {
    Board board;
    require(board.setFromFen("r3k2r/pP1p1ppp/8/2N1pP2/1b6/2N3N1/P1p2PPP/R3K2R w KQkq e6"));
    for (const std::string& word : tokenize(input, " \n")) {
        Move move = parseCoordinateMove(word, board);
        if (!move) move = resolveSan(word, board);
        if (!board.isLegal(move)) continue;
        requireSoundMove(board, move);
        board.makeMove(move);
    }
}
