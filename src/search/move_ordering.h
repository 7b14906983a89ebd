#pragma once

#include "board/board.h"
#include "search/search_node.h"

#include <array>
#include <limits>

namespace torva {

// Hands out moves by falling score. Of equal scores, the one added last comes first.
class RankedMoves {
public:
    RankedMoves() { ranked[0] = {noMove, std::numeric_limits<int>::min()}; }

    void add(Move move, int score) {
        std::size_t place = count++;
        for (; ranked[place].score > score; --place) ranked[place + 1] = ranked[place];
        ranked[place + 1] = {move, score};
    }

    // noMove when none is left.
    Move takeBest() { return count > 0 ? ranked[count--].move : noMove; }

    std::size_t size() const { return count; }

private:
    struct ScoredMove {
        Move move;
        int score;
    };

    std::size_t count = 0;
    // The best is last. The first place holds a stopper, which spares add a test at every step.
    std::array<ScoredMove, 1 + MoveList::capacity> ranked;
};

// How often, and how far above the horizon, each move has proved best.
class HistoryTable {
public:
    int operator[](Move move) const { return counters[move.piece()][move.from()][move.to()]; }
    void reward(Move move, int plies);
    void clear() { counters = {}; }

private:
    template <typename T>
    using BySquareCode = std::array<T, Move::squareCodeCount>;

    ByKind<BySquareCode<BySquareCode<int>>> counters{};
};

// The two quiet moves that have failed highest at one remaining depth.
struct KillerPair {
    Move first = noMove;
    Move second = noMove;
    int firstScore = -infiniteScore;
    int secondScore = -infiniteScore;
};

void updateKillers(KillerPair& killers, Move move, int score);

// Ranks the captures that do not lose material, and appends the others to the losing list.
void orderCaptures(const Board& board, const MoveList& captures, RankedMoves& out,
                   MoveList& losing);

// Ranks by history, to which a capture adds what it wins or loses.
void orderQuietMoves(const Board& board, const MoveList& moves, const HistoryTable& history,
                     RankedMoves& out);

} // namespace torva
