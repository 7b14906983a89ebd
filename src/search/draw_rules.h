#pragma once

#include "board/board.h"
#include "search/search_node.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace torva {

// The positions whose return is a draw: those that the game has seen twice and, during a search,
// those on the path from the root.
class RepetitionTable {
public:
    void insert(const Board& board) { buckets[bucketOf(board)].push_back(board.zobristKey); }

    // Takes out one copy of the position, if there is any.
    void remove(const Board& board);

    bool contains(const Board& board) const {
        const auto& keys = buckets[bucketOf(board)];
        return std::ranges::find(keys, board.zobristKey) != keys.end();
    }

    // After this, that many insertions allocate nothing.
    void reserve(std::size_t insertions);

private:
    static constexpr std::size_t bucketCount = 512;

    static std::size_t bucketOf(const Board& board) { return board.zobristKey % bucketCount; }

    std::array<std::vector<Key>, bucketCount> buckets;
};

enum class Draw { None, Repetition, InsufficientMaterial, FiftyMoves };

// What the draw rules need to know of a game.
struct DrawRules {
    RepetitionTable repetitions;

    // How often each position has stood before a move of the game, by its repetitionKey. A search
    // does not count its own.
    std::unordered_map<Key, int> occurrences;

    // The plies since the game's last capture or pawn move. A search does not count its own.
    int quietPlies = 0;

    // The search's test: a position returns only with the same zobristKey.
    Draw detectDraw(const Board& board) const;

    // The game's test, for the position after its last move, which compares positions as the rules
    // do. The search keeps to the other, which its stored trees depend on.
    Draw detectGameDraw(const Board& board) const;

    // Neither a capture nor a pawn move.
    static bool isQuiet(const Board& boardBefore, Move move);
};

// Follows a line of play from the current position of a game, to tell where the game would end.
class LineOfPlay {
public:
    LineOfPlay(const DrawRules& game, const Board& start);

    // True if the game is drawn once the move has been played. A mate or stalemate shows itself:
    // no move follows it.
    bool drawnAfter(const Board& boardBefore, Move move, const Board& boardAfter);

private:
    const DrawRules& game;
    int quietPlies = 0;
    // The repetitionKey of the start, and of the position after each move.
    std::array<Key, maxPlies + 1> positions{};
    std::size_t played = 0;
};

} // namespace torva
