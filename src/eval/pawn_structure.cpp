/*
 * Scores the pawns of both sides for passed, isolated and doubled pawns and for the squares they
 * stand on. scorePawns rates one colour with whole-board bit operations, and pawnStructure
 * subtracts Black's result from White's. That difference is kept in the shared pawn table, so a
 * repeated pawn formation costs only a lookup.
 */
#include "eval/evaluator.h"

namespace torva {
namespace {

constexpr int doubledPenalty = 10; // For each file, however many pawns it holds.
constexpr int isolatedPenalty = 8;
constexpr int passedBonus = 20;

// In the order of the squares: rank 1 is the first row.
// clang-format off
constexpr BySquare<int> whitePawnSquareBonus{
    0,  0,  0,  0,  0,  0,  0, 0,
    0,  0,  0, -5, -5,  0,  0, 0,
    0,  2,  3,  4,  4,  3,  2, 0,
    0,  4,  6, 10, 10,  6,  4, 0,
    0,  6,  9, 10, 10,  9,  6, 0,
    4,  8, 12, 16, 16, 12,  8, 4,
    5, 10, 15, 20, 20, 15, 10, 5,
    0,  0,  0,  0,  0,  0,  0, 0,
};
// clang-format on

constexpr auto blackPawnSquareBonus = tabulate([](Square square) {
    // Mirrors the rank and keeps the file: a Black pawn on e7 reads the entry of e2, which is -5.
    return whitePawnSquareBonus[squareAt(fileOf(square), Rank8 - rankOf(square))];
});

// All squares that lie ahead of the given ones on their files, as that colour advances.
Bitboard squaresAhead(Bitboard squares, Colour colour) {
    Bitboard ahead = 0;
    // Seven rounds move the squares and their trail one rank at a time: e2 yields e3 to e8 for
    // White. A starting square is in the result only if another one lies behind it.
    for (int rank = Rank1; rank < Rank8; ++rank) ahead = shiftedForward(ahead | squares, colour);
    return ahead;
}

int countDoubledFiles(Bitboard rotatedPawns) {
    int doubled = 0;
    // Each group of boardWidth bits in the rotated board is one file, so three pawns on a file
    // still add just one.
    for (; rotatedPawns; rotatedPawns >>= boardWidth) {
        if (popCount64(rotatedPawns & lowBits(boardWidth)) > 1) ++doubled;
    }
    return doubled;
}

PawnScores scorePawns(const Board& board, Colour colour) {
    const Colour enemy = opponentOf(colour);
    const Bitboard pawns = board.pawns(colour);
    const Bitboard blocked = squaresAhead(board.pawns(enemy), enemy);
    const Bitboard files = pawns | squaresAhead(pawns, White) | squaresAhead(pawns, Black);
    // A pawn is passed if no enemy pawn has its file or a neighbouring file still to cross there.
    // With a Black pawn on d7, a White pawn on e5 is not passed; with it on d5, it is.
    const Bitboard passed = pawns & ~(blocked | besideSquares(blocked));
    const Bitboard isolated = pawns & ~besideSquares(files);

    PawnScores scores;
    // White pawns on a2 and a3, with no other pawns on the board, give 2 * 20 - 2 * 8 - 10 = 14.
    scores.structure = passedBonus * popCount64(passed) - isolatedPenalty * popCount64(isolated) -
                       doubledPenalty * countDoubledFiles(board.rotatedPawns[colour]);
    const auto& squareBonus = colour == White ? whitePawnSquareBonus : blackPawnSquareBonus;
    for (const Square square : bitboardSquares(pawns)) scores.pawnTable += squareBonus[square];
    return scores;
}

PawnScores operator-(PawnScores own, PawnScores other) {
    return {own.structure - other.structure, own.pawnTable - other.pawnTable};
}

} // namespace

PawnScores Evaluator::pawnStructure(const Board& board) {
    const std::size_t slot = caches.pawns.homeSlot(board.pawnZobristKey);
    PawnHashEntry entry = caches.pawns.load(slot);
    // Compares the pawns themselves and not a key, so two formations that share a slot cannot be
    // confused.
    if (entry.whitePawns == board.pawns(White) && entry.blackPawns == board.pawns(Black)) {
        ++counters.pawnHashHits;
    } else {
        entry = {board.pawns(White), board.pawns(Black),
                 scorePawns(board, White) - scorePawns(board, Black)};
        caches.pawns.store(slot, entry);
    }
    return entry.forWhite;
}

} // namespace torva
