/*
 * Checks the text that the Legacy, UCI and Crafty displays print for the same search data. The
 * fixture holds a board and a principal variation, and its helpers catch what the display of a
 * given kind prints for them. A test that needs another position sets the board before the line,
 * because the moves are read from that board. Raw scores go through displayedScore on the way, so
 * the mate tests cover that step together with the displays.
 */
#include "display/crafty_display.h"
#include "display/display_manager.h"
#include "display/uci_display.h"
#include "search/search_node.h"
#include "support/chess.h"
#include "support/matchers.h"

#include <algorithm>

namespace torva {
namespace {

class Display : public testing::Test {
protected:
    // Replaces only the moves: pv.fromTable keeps what the test has set.
    void setLine(std::string_view line) {
        const auto moves = movesFrom(line, board);
        pv.moves.assign(moves.begin(), moves.end());
    }

    // The progress is given as depth, centiseconds and nodes.
    std::string thinking(DisplayKind kind, SearchProgress progress, int score, bool done = false) {
        return outputOf([&] {
            getDisplayManager(kind).printThinking(progress, displayedScore(score), board, pv, done);
        });
    }

    static std::string statistics(DisplayKind kind, const SearchStatistics& stats) {
        return outputOf([&] { getDisplayManager(kind).printStatistics(stats); });
    }

    Board board = Board::initialPosition();
    PrincipalVariation pv;
};

// The figures give rates that are easy to follow: 1000 + 3000 nodes in 2 seconds are 2000 a
// second, 123 table hits over 1000 nodes are 12.3%, and 1000 evHits over 3000 qnodes are 33.33%.
constexpr SearchStatistics example{.nodes = 1000,
                                   .qnodes = 3000,
                                   .pevals = 2500,
                                   .evHits = 1000,
                                   .nullCut = 10,
                                   .ttRep = 5,
                                   .ttMov = 45,
                                   .ttHits = 123,
                                   .ttCut = 7,
                                   .pwHits = 1500,
                                   .failHigh = 250,
                                   .failLow = 333,
                                   .elapsed = 2.0,
                                   .ttDens = 0.0123456};

TEST_F(Display, LegacyLines) {
    setLine("e4 e5 Nf3");
    EXPECT_EQ(thinking(DisplayKind::Legacy, {3, 12, 4321}, 35), "3 35 12 4321\t1. e4 e5 2. Nf3 \n");

    board = boardAfter("e4");
    setLine("e5 Nf3");
    pv.fromTable = true;
    // The node count does not fit in 32 bits, and with Black to move the line starts at "1...".
    EXPECT_EQ(thinking(DisplayKind::Legacy, {9, 0, 5'000'000'000}, -250),
              "9 -250 0 5000000000\t1... e5 2. Nf3 <TT>\n");

    // P/E sets the 1500 pawn hits against 3000 qnodes, 50%; the Crafty table sets them against
    // 2500 pevals and gives 60.
    EXPECT_EQ(statistics(DisplayKind::Legacy, example),
              "Nodes: 4000 QNodes: 3000 NPS: 2000\nTTHits: 123 H/N: 12.3% PawnTT: 1500 P/E: 50%\n");
    // With no time, qnodes or pevals the rates have nothing to divide by and are given as 0.
    EXPECT_EQ(statistics(DisplayKind::Legacy, {.nodes = 5}),
              "Nodes: 5 QNodes: 0 NPS: 0\nTTHits: 0 H/N: 0% PawnTT: 0 P/E: 0%\n");
}

TEST_F(Display, UciLines) {
    board = boardFrom("r3k3/8/8/8/8/8/8/4K2R w Kq -");
    setLine("O-O O-O-O");
    // The 37 centiseconds become 370 milliseconds, and castling is written as the king's own move.
    EXPECT_EQ(thinking(DisplayKind::Uci, {5, 37, 12000}, 35),
              "info depth 5 score cp 35 time 370 nodes 12000 pv e1g1 e8c8 \n");
    // Ten thousand million nodes in 2.5 seconds are 4000000000 a second, too many for a signed
    // 32-bit number.
    EXPECT_THAT(
        thinking(DisplayKind::Uci, {5, 250, 10'000'000'000}, 35),
        StartsWith("info nps 4000000000\ninfo depth 5 score cp 35 time 2500 nodes 10000000000 "));

    const auto currentMove = [&](std::int64_t centiseconds) {
        return outputOf([&] {
            UCIDisplayManager().printCurrentMove({7, centiseconds, 3000}, {pv.moves[0], 3}, board);
        });
    };
    // Before a full second nothing is printed; at 1.5 seconds the 3000 nodes make 2000 a second.
    EXPECT_EQ(currentMove(99), "");
    EXPECT_EQ(currentMove(150), "info currmove e1g1 currmovenumber 3 depth 7 seldepth 40\n\n"
                                "info nodes 3000\ninfo nps 2000\n");
    EXPECT_EQ(outputOf([] {
                  UCIDisplayManager::printNodeInfo({7, 0, 3000});
              }),
              "info nodes 3000 nps 0 depth 7 seldepth 40\ninfo nodes 3000 time 0\n");
}

TEST_F(Display, UciAndXboardCountMatesInMovesAndCraftyInPlies) {
    // A mate in n plies scores 32759 - n: 32756 is 3 plies, so 2 moves. 32719, at 40 plies, is the
    // last score told as a mate, and 32718 is plain centipawns. The Crafty display gives a mate
    // against the engine in pawns, as in -327.57.
    const std::tuple<int, const char*, const char*, const char*> cases[]{
        {32758, " mate 1 ", "0 100001 0 ", "(mate1)"},
        {32756, " mate 2 ", "0 100002 0 ", "(mate3)"},
        {32719, " mate 20 ", "0 100020 0 ", "(mate40)"},
        {32718, " cp 32718 ", "0 32718 0 ", "(327.18)"},
        {-32757, " mate -1 ", "0 -100001 0 ", "(-327.57)"},
        {-32755, " mate -2 ", "0 -100002 0 ", "(-327.55)"},
        {-25, " cp -25 ", "0 -25 0 ", "(-0.25)"},
    };
    for (const auto& [score, uci, xboard, crafty] : cases) {
        EXPECT_THAT(thinking(DisplayKind::Uci, {}, score), HasSubstr(uci));
        EXPECT_THAT(thinking(DisplayKind::Legacy, {}, score), StartsWith(xboard));
        EXPECT_THAT(thinking(DisplayKind::Crafty, {}, score), HasSubstr(crafty));
    }
}

TEST_F(Display, CraftyRowsAreAlignedAndWrapped) {
    DisplayManager& crafty = getDisplayManager(DisplayKind::Crafty);
    setLine("e4 e5");
    std::string table = outputOf([&] {
        CraftyDisplayManager::printHeader();
        // At 0.07 seconds the current move adds no row to the table expected below.
        crafty.printCurrentMove({5, 7}, {pv.moves[0], 1}, board);
        crafty.printFailHigh({5, 123}, board, pv);
    });
    table += thinking(DisplayKind::Crafty, {9, 999}, -150);
    setLine("e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 O-O h3 Na5 Bc2 c5");
    // Passing done puts the arrow behind depth 12, which the unfinished row of depth 9 lacks. The
    // line is long enough to wrap twice, even between a move number and its move.
    table += thinking(DisplayKind::Crafty, {12, 1234}, 35, true);

    EXPECT_EQ(table,
              "\n"
              "   (Depth)  (Time)  (Score)   (Variation)\n"
              "      5->    1.23   ++        1. e4 e5!!\n"
              "      9      9.99   (-1.50)   1. e4 e5 \n"
              "     12->   12.34   (0.35)    1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O \n"
              "                              Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O 9. h3 Na5 10. \n"
              "                              Bc2 c5 \n");
}

TEST_F(Display, CraftyStatistics) {
    EXPECT_EQ(statistics(DisplayKind::Crafty, example),
              "\nTNodes: 4000 Nodes: 1000 QNodes: 3000 PEvals: 2500 NPS: 2000\n"
              "TTHits: 123 (12.3%) TTCut: 7 (0.7%) TTRep: 5 TTDens: 1.23%\n"
              "TTMov: 45 (4.5%) EvHits: 1000 (33.33%) PwHits: 1500 (60)%\n"
              "NullCut: 10 (1%) FailHigh: 250 (25%) FailLow: 333 (33.3%)\n"
              "Draws: 0 (0%) TBHit: 0 (0%) TBProbe: 0 (0%)\n\n");
    // One part in 2796202 is about 0.00004 percent, which has to come out as a plain 0 and not
    // with an exponent.
    EXPECT_THAT(statistics(DisplayKind::Crafty, {.ttDens = 1.0 / 2'796'202}),
                HasSubstr("TTDens: 0%"));
}

} // namespace
} // namespace torva
