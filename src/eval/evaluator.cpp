/*
 * Scores a position for the side to move as material plus, before the endgame, a sum of capped
 * positional terms. evaluate tries the score cache first, then the lazy shortcut, and only then
 * computes a full score and stores it. The helpers work from White's view or for one given colour,
 * and positionalScore takes the differences and turns them towards the mover. The caches and
 * counters are the state that lasts between calls.
 */
#include "eval/evaluator.h"

#include <algorithm>

namespace torva {
namespace {

// A term counts up to its cap, and without limit when it is negative.
constexpr PositionalTerms caps{
    .castle = 30, .pieceTable = 40, .pawnScore = 40, .tropism = 30, .mobility = 30};

constexpr int castlingRightsBonus = 5;
constexpr int castledBonus = 15;
constexpr int advancedRookBonus = 6;
constexpr ByColour<Rank> advancedRookRank{Rank8, Rank2};

constexpr int sign(int value) {
    return std::clamp(value, -1, 1);
}

// For White.
int castleScore(const Board& board) {
    const auto rights = [&](Colour colour) {
        return board.castlingRights[colour][KingSide] + board.castlingRights[colour][QueenSide];
    };
    // The lead in rights counts by its sign alone: both rights against one give 5, and so do both
    // against none. Having castled when the other side has not adds 15.
    return castlingRightsBonus * sign(rights(White) - rights(Black)) +
           castledBonus * (board.castled[White] - board.castled[Black]);
}

int queenMobility(const Board& board, Square square) {
    return board.straightMobility(square) + board.diagonalMobility(square);
}

struct Activity {
    int tropism = 0;
    int mobility = 0;
};

template <Colour colour>
Activity pieceTerms(const Board& board) {
    const Square enemyKing = board.kingSquare[opponentOf(colour)];
    Activity sum;
    for (const Square square : bitboardSquares(board.knights(colour))) {
        sum.tropism += squareProximity[square][enemyKing][Knight];
        // Squares held by the knight's own side are masked out, since it cannot move there.
        sum.mobility += popCount64(knightAttacks[square] & ~board.colourPieces[colour]);
    }
    for (const Square square : bitboardSquares(board.bishops(colour))) {
        sum.mobility += board.diagonalMobility(square);
    }
    for (const Square square : bitboardSquares(board.rooks(colour))) {
        sum.tropism += squareProximity[square][enemyKing][Rook];
        sum.mobility += board.straightMobility(square);
    }
    sum.mobility +=
        advancedRookBonus * popCount64(board.rooks(colour) & rankMask(advancedRookRank[colour]));

    // Of several queens only the one on the lowest square counts.
    if (const Bitboard queens = board.queens(colour)) {
        const Square square = bitScanForward(queens);
        sum.tropism += squareProximity[square][enemyKing][Queen];
        sum.mobility += queenMobility(board, square);
    }
    return sum;
}

} // namespace

int Evaluator::evaluate(const Board& board, int beta) {
    const GamePhase phase = board.gamePhase();
    const std::size_t slot = caches.scores.homeSlot(board.zobristKey);
    const EvalCacheEntry cached = caches.scores.load(slot);
    // Different positions can share a slot, so the whole key is compared, and with it the phase
    // and castled flags.
    if (cached.key == board.zobristKey && cached.phase == phase &&
        cached.castled == board.castled) {
        ++counters.evalCacheHits;
        return cached.score;
    }

    const int material = board.materialBalance();
    // The 64-bit factor keeps a large window from overflowing int. If a pawn is worth 100, a beta
    // of 50 and a window of 2 settle for any material from 250 up. This return comes before the
    // store, so the cache holds full scores only.
    if (lazyEval && material >= beta + std::int64_t{lazyWindow} * pieceValues[Pawn]) {
        return material;
    }

    ++counters.evaluations;
    const int score = material + (phase == GamePhase::Endgame ? 0 : positionalScore(board));
    caches.scores.store(slot, {board.zobristKey, score, phase, board.castled});
    return score;
}

int Evaluator::positionalScore(const Board& board) {
    const Activity white = pieceTerms<White>(board);
    const Activity black = pieceTerms<Black>(board);
    const PawnScores pawns = pawnStructure(board);
    const int placement = board.pieceSquare[White] - board.pieceSquare[Black];
    const int forMover = board.sideToMove == White ? 1 : -1;
    const PositionalTerms terms{.castle = forMover * castleScore(board),
                                .pieceTable = forMover * (placement + pawns.pawnTable),
                                .pawnScore = forMover * pawns.structure,
                                .tropism = forMover * (white.tropism - black.tropism),
                                .mobility = forMover * (white.mobility - black.mobility)};

    // The caps bind on one side only: a tropism lead of 50 counts as 30, but a deficit of 50
    // counts as -50. The same position seen by the other side therefore need not give the exact
    // opposite.
    const int score =
        std::min(terms.castle, caps.castle) + std::min(terms.pieceTable, caps.pieceTable) +
        std::min(terms.pawnScore, caps.pawnScore) + std::min(terms.tropism, caps.tropism) +
        std::min(terms.mobility, caps.mobility);
    // An empty std::function throws when called, hence the test. A cache hit, a lazy return or an
    // endgame never gets here and reports nothing.
    if (reportTerms) [[unlikely]] {
        reportTerms(score, terms);
    }
    return score;
}

} // namespace torva
