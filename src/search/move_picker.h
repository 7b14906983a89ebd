#pragma once

#include "search/move_ordering.h"

namespace torva {

// Hands out a node's pseudo-legal moves, the most promising first. A stage is worked out only when
// it is reached, since a cut-off usually comes early. A pawn's capture comes twice: among the
// captures, and again among the quiet moves.
class MovePicker {
public:
    // The killers and the history are read when their stages begin, and may change until then.
    MovePicker(const Board& board, Move storedMove, const KillerPair& killers,
               const HistoryTable& history);

    // noMove when none is left.
    Move next();

    // How many moves the current stage began with; unknown for the stored move.
    int stageSize() const { return movesInStage; }

private:
    enum class Stage { StoredMove, Captures, Killers, QuietMoves };

    bool beginNextStage();
    void addCaptures();
    void addKillers();
    void addQuietMoves();
    bool wasTried(Move move) const;

    const Board& board;
    const KillerPair& killers;
    const HistoryTable& history;

    Stage stage = Stage::StoredMove;
    int movesInStage = RootMove::unknownCount;
    std::array<Move, 3> tried{}; // The stored move and the killers.
    std::size_t triedCount = 0;
    RankedMoves pending;
    MoveList losingCaptures;
};

} // namespace torva
