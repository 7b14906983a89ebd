/*
 * Fills the attack, mobility, ray and proximity tables by stepping over the board from each
 * square. Attacks along a single line are worked out first, for each of 256 occupancy patterns;
 * the slider tables, indexed by two patterns, are then joined from pairs of these line tables.
 * Empty-board lines and mobility counts come from tables built before them, so initEngineTables
 * must keep the rook and bishop builders ahead of buildMobilityCounts.
 */
#include "board/tables.h"

#include "board/rotation.h"
#include "board/zobrist.h"
#include "platform/memory.h"

#include <algorithm>
#include <cstdlib>

namespace torva {

BySquare<Bitboard> knightAttacks;
BySquare<Bitboard> kingAttacks;
LineTable rankAttacks;
LineTable fileAttacks;
LineTable diagA1H8Attacks;
LineTable diagH1A8Attacks;
SliderTable<Bitboard> rookAttacks;
SliderTable<Bitboard> bishopAttacks;
SliderTable<std::uint8_t> rookMobility;
SliderTable<std::uint8_t> bishopMobility;
BySquare<Bitboard> rookLines;
BySquare<Bitboard> bishopLines;
BySquare<BySquare<Direction>> rayDirection;
BySquare<std::array<Bitboard, directionCount>> rayMask;
BySquare<BySquare<ByKind<std::int8_t>>> squareProximity;

namespace {

struct Step {
    int files;
    int ranks;
};

// Indexed by Direction, so the entries must stay in the order of that enum: entry 0 is NorthWest,
// entry 7 is East.
constexpr std::array<Step, directionCount> directionSteps{
    {{-1, 1}, {1, 1}, {0, 1}, {0, -1}, {1, -1}, {-1, -1}, {-1, 0}, {1, 0}}};

constexpr std::array<Step, 8> knightSteps{
    {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}};

// noSquare beyond the edge of the board.
Square stepFrom(Square square, Step step) {
    const int file = fileOf(square) + step.files;
    const int rank = rankOf(square) + step.ranks;
    // File and rank are checked apart because a square number alone hides a wrap: one step east of
    // h1 gives file 8, rank 0, which squareAt would turn into 8, the number of a2.
    const bool onBoard = file >= FileA && file <= FileH && rank >= Rank1 && rank <= Rank8;
    return onBoard ? squareAt(file, rank) : noSquare;
}

BySquare<Bitboard> leaperAttacks(const std::array<Step, 8>& steps) {
    return tabulate([&](Square square) {
        Bitboard targets = 0;
        // A step off the board hands noSquare to squareMask, and the union counts on that adding
        // no bit.
        for (const Step step : steps) targets |= squareMask(stepFrom(square, step));
        return targets;
    });
}

void buildKnightAttacks() {
    knightAttacks = leaperAttacks(knightSteps);
}

void buildKingAttacks() {
    kingAttacks = leaperAttacks(directionSteps);
}

// A line is two opposite directions, and says which bit of its pattern each square has.
struct Line {
    std::array<Direction, 2> directions;
    BySquare<int> patternBit;
};

Bitboard slide(Square from, const Line& line, int pattern) {
    Bitboard targets = 0;
    for (const Direction direction : line.directions) {
        const Step step = directionSteps[direction];
        for (Square to = stepFrom(from, step); to != noSquare; to = stepFrom(to, step)) {
            // The square is added before its bit is tested, so the first blocker counts as
            // attacked. From a1 along the rank with pattern 8, the walk east adds b1, c1 and d1
            // and stops there on bit 3; the walk west leaves the board at once.
            targets |= setMask[to];
            if ((pattern >> line.patternBit[to]) & 1) break;
        }
    }
    return targets;
}

void buildLineAttacks(LineTable& table, const Line& line) {
    for (const Square square : bitboardSquares(allSquares)) {
        for (int pattern = 0; pattern < patternCount; ++pattern) {
            table[square][pattern] = slide(square, line, pattern);
        }
    }
}

void buildSliderTable(SliderTable<Bitboard>& table, const LineTable& first,
                      const LineTable& second) {
    preferHugePages(table.data(), sizeof table);
    for (const Square square : bitboardSquares(allSquares)) {
        for (int pattern = 0; pattern < patternCount; ++pattern) {
            const Bitboard firstLine = first[square][pattern];
            std::ranges::transform(second[square], table[square][pattern].begin(),
                                   [=](Bitboard secondLine) { return firstLine | secondLine; });
        }
    }
}

// The two lines through a square share no square, so a slider's moves along both are the sum of
// its moves along each. Adding the counts fills the table many times faster than counting unions.
void buildCountTable(SliderTable<std::uint8_t>& table, const LineTable& first,
                     const LineTable& second) {
    // A line has at most 7 squares besides the slider's own, so the sum for two lines is at most
    // 14 and fits in a byte.
    const auto count = [](Bitboard line) { return static_cast<std::uint8_t>(popCount64(line)); };
    preferHugePages(table.data(), sizeof table);
    for (const Square square : bitboardSquares(allSquares)) {
        // Counted once per square and reused for each first pattern: 512 population counts a
        // square instead of 65,536.
        ByPattern<std::uint8_t> secondCounts{};
        std::ranges::transform(second[square], secondCounts.begin(), count);
        for (int pattern = 0; pattern < patternCount; ++pattern) {
            const std::uint8_t firstCount = count(first[square][pattern]);
            std::ranges::transform(secondCounts, table[square][pattern].begin(),
                                   [=](std::uint8_t secondCount) {
                                       return static_cast<std::uint8_t>(firstCount + secondCount);
                                   });
        }
    }
}

void buildRookAttacks() {
    buildLineAttacks(rankAttacks, {{East, West}, tabulate(fileOf)});
    buildLineAttacks(fileAttacks, {{North, South}, tabulate(rankOf)});
    buildSliderTable(rookAttacks, rankAttacks, fileAttacks);
    // Pattern 0 on both lines means no blockers, so this must follow the filling of rookAttacks.
    // From a1 it gives 14 squares.
    rookLines = tabulate([](Square square) { return rookAttacks[square][0][0]; });
}

void buildBishopAttacks() {
    buildLineAttacks(diagA1H8Attacks, {{NorthEast, SouthWest}, diagA1H8Position});
    buildLineAttacks(diagH1A8Attacks, {{NorthWest, SouthEast}, diagH1A8Position});
    buildSliderTable(bishopAttacks, diagA1H8Attacks, diagH1A8Attacks);
    bishopLines = tabulate([](Square square) { return bishopAttacks[square][0][0]; });
}

void buildMobilityCounts() {
    buildCountTable(rookMobility, rankAttacks, fileAttacks);
    buildCountTable(bishopMobility, diagA1H8Attacks, diagH1A8Attacks);
}

void buildDirectionTables() {
    for (const Square from : bitboardSquares(allSquares)) {
        // The table starts zeroed and 0 is NorthWest, so squares that share no line with this one
        // need NoDirection written in.
        rayDirection[from].fill(NoDirection);
        for (const Direction direction :
             {NorthWest, NorthEast, SouthWest, SouthEast, South, North, East, West}) {
            // The walk starts on the square itself, which puts it in each of its ray masks. Its
            // own entry in rayDirection is overwritten by each direction in turn and ends as West,
            // the last in the list.
            for (Square to = from; to != noSquare; to = stepFrom(to, directionSteps[direction])) {
                rayDirection[from][to] = direction;
                rayMask[from][direction] |= setMask[to];
            }
        }
    }
}

void buildProximityTable() {
    constexpr int farthest = boardWidth - 1;
    for (const Square piece : bitboardSquares(allSquares)) {
        for (const Square king : bitboardSquares(allSquares)) {
            const int files = std::abs(fileOf(piece) - fileOf(king));
            const int ranks = std::abs(rankOf(piece) - rankOf(king));
            auto& bonus = squareProximity[piece][king];
            bonus[Knight] = static_cast<std::int8_t>(farthest + files - ranks);
            // Files weigh double for a rook, so the bonus runs from 7 down to -7 and needs a
            // signed type. With the piece on a1 and the king on g8, 6 files and 7 ranks apart, a
            // rook gets 7 - 12 = -5 and a queen 7 - 7 = 0.
            bonus[Rook] = static_cast<std::int8_t>(farthest - std::max(ranks, 2 * files));
            bonus[Queen] = static_cast<std::int8_t>(farthest - std::max(ranks, files));
        }
    }
}

} // namespace

void initEngineTables() {
    buildKnightAttacks();
    buildRookAttacks();
    buildBishopAttacks();
    buildKingAttacks();
    initZobristKeys();
    buildDirectionTables();
    buildMobilityCounts();
    buildProximityTable();
}

} // namespace torva
