#include "search/exchange.h"

#include <algorithm>

namespace torva {
namespace {

// The first piece behind the square in that direction, if it is a slider of that colour that
// moves along the line.
inline Bitboard xrayAttacker(const Board& board, Colour colour, Square square,
                             Direction direction) {
    if (direction == NoDirection) return 0;
    const Bitboard ray = rayMask[square][direction] & clearMask[square];
    const Bitboard straight = ray & board.rookQueenHybrid(colour);
    const Bitboard diagonal = ray & board.bishopQueenHybrid(colour);
    if (!(straight | diagonal)) return 0;
    switch (direction) {
    case North:
    case South: return straight & fileAttacks[square][board.filePattern(square)];
    case East:
    case West: return straight & rankAttacks[square][board.rankPattern(square)];
    case NorthEast:
    case SouthWest: return diagonal & diagA1H8Attacks[square][board.diagA1H8Pattern(square)];
    default: return diagonal & diagH1A8Attacks[square][board.diagH1A8Pattern(square)];
    }
}

// Some piece of that colour must be among the attackers.
inline Square cheapestAttacker(const Board& board, Colour colour, Bitboard attackers) {
    for (const Bitboard kind : board.pieces[colour]) {
        if (kind & attackers) return bitScanForward(kind & attackers);
    }
    return noSquare;
}

} // namespace

int staticExchange(const Board& board, Move move) {
    const Square target = move.to();
    Bitboard attackers = board.attackersOf(target);
    Colour side = board.sideToMove;
    Square capturer = move.from();
    int valueOnTarget = pieceValues[move.piece()];

    // gains[n] is the balance for the side that makes capture n, should the exchange end there.
    std::array<int, squareCount> gains;
    gains[0] = pieceValues[board.kindOn[target]];
    std::size_t last = 0;
    while (true) {
        // What the capturer uncovers is its own side's, and counts only if the other recaptures.
        attackers &= clearMask[capturer];
        if (!(attackers & board.colourPieces[opponentOf(side)])) break;
        attackers |= xrayAttacker(board, side, capturer, rayDirection[target][capturer]);
        side = opponentOf(side);

        capturer = cheapestAttacker(board, side, attackers);
        gains[last + 1] = valueOnTarget - gains[last];
        ++last;
        valueOnTarget = pieceValues[board.kindOn[capturer]];
    }

    // Each side may stop instead of capturing.
    for (; last > 0; --last) gains[last - 1] = std::min(gains[last - 1], -gains[last]);
    return gains[0];
}

} // namespace torva
