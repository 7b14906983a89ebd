/*
 * Checks the parts that the search relies on: the exchange evaluation, the history and
 * transposition tables, the settings with their shipped file and reference page, and the rules for
 * draws. The draw tests share a board and a history that are moved forward together, and they ask
 * both about the game itself and about a line played on from it. The settings tests compare the
 * engine's table with the two files row by row, so the order counts as well.
 */
#include "search/exchange.h"
#include "search/game_history.h"
#include "search/move_ordering.h"
#include "search/settings.h"
#include "search/transposition_table.h"
#include "support/chess.h"
#include "support/matchers.h"
#include "support/scratch_directory.h"

#include <set>
#include <sstream>

namespace torva {
namespace {

TEST(Exchange, CountsRecapturesAndTheMoversOwnBatteries) {
    // In the first case the rook wins a pawn and is lost to another: 100 - 500 = -400. In the
    // second, recapturing with the queen would cost Black 900 for 500, because the white queen
    // stands behind the rook, so Black declines and 500 remains. In the last, the black pawn on c4
    // captures down the board and does not guard d5.
    const std::tuple<const char*, const char*, int> cases[]{
        {"k7/8/2p5/3p4/8/8/8/K2R4 w - -", "Rxd5", -400},
        {"3qr2k/8/8/8/4R3/8/4Q3/K7 w - -", "Rxe8", 500},
        {"k2r4/8/8/3r4/8/8/8/K2Q4 w - -", "Qxd5", -400},
        {"k7/8/8/3pP3/8/8/8/K7 w - d6", "exd6", 100},
        {"k7/8/8/3n4/2p5/8/8/K2R4 w - -", "Rxd5", 300},
    };
    for (const auto& [fen, move, value] : cases) {
        const Board board = boardFrom(fen);
        EXPECT_EQ(staticExchange(board, moveFrom(move, board)), value) << fen;
    }
}

TEST(HistoryTable, CountersLevelOffInsteadOfOverflowing) {
    const auto history = std::make_unique<HistoryTable>();
    const Move move = Move::castling(QueenSide);
    // Ten rewards at the greatest depth must end exactly at the cap and not go beyond it.
    for (int i = 0; i < 10; ++i) history->reward(move, maxPlies - 1);
    EXPECT_EQ((*history)[move], 1 << maxPlies);
}

TEST(TranspositionTable, AFullWindowOverwritesItsHomeSlotUnlessARootIsThere) {
    TranspositionTable table;
    ASSERT_TRUE(table.allocate(20));
    // With 20 slots each of these keys has slot 15 as its home, because key(0) = 15, key(1) = 35
    // and so on all leave 15.
    const auto key = [](Key index) { return 15 + 20 * index; }; // The window wraps around.
    for (Key index = 0; index < 11; ++index)
        EXPECT_FALSE(table.store(TranspositionEntry{.key = key(index)}));
    EXPECT_TRUE(table.find(key(10)));
    // Eleven entries in 20 slots are 0.55, so all of them were kept side by side.
    EXPECT_DOUBLE_EQ(table.density(), 0.55);

    // The twelfth entry finds the window full and takes the home slot, where key(0) was. It is a
    // root, so the next entry must not push it out in turn.
    EXPECT_TRUE(table.store(TranspositionEntry{.key = key(11), .root = true}));
    EXPECT_FALSE(table.find(key(0)));
    EXPECT_FALSE(table.store(TranspositionEntry{.key = key(12)}));
    EXPECT_TRUE(table.find(key(11)));

    // An allocation that fails must leave the old table and its entries in place.
    EXPECT_FALSE(table.allocate(std::size_t{1} << 56));
    EXPECT_TRUE(table.find(key(11)));
}

TEST(TableSizes, AreClampedToWhatCanBeUsed) {
    // Sizes below one megabyte count as one: 1048576 / 24 = 43690, rounded down.
    for (const int megabytes : {-1, 0, 1}) EXPECT_EQ(entriesForMegabytes(megabytes, 24), 43690);
    EXPECT_EQ(entriesForMegabytes(64, 24), 2796202);
    // 4096 is cut to 4095 megabytes, and one megabyte holds 32768 entries of 32 bytes.
    EXPECT_EQ(entriesForMegabytes(4096, 32), 4095 * 32768);
}

TEST(Configuration, TheDefaultsAreTheShippedFilesValues) {
    std::vector<std::pair<std::string, std::string>> shipped;
    std::istringstream file(readFile(TORVA_SOURCE_DIR "/data/torva.cfg"));
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        // Each line that is neither empty nor a comment needs an equals sign. The value is
        // everything after the first one.
        const std::size_t equals = line.find('=');
        shipped.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    // An assertion, not an expectation, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(shipped.size(), settingTable.size());
    for (std::size_t line = 0; line < shipped.size(); ++line) {
        EXPECT_EQ(shipped[line].first, settingTable[line].key);
        EXPECT_EQ(shipped[line].second, settingTable[line].defaultValue);
    }
}

TEST(Configuration, EveryKeyThatWantsANumberRefusesAnythingElse) {
    SettingsStore store;
    addMissingDefaults(store);
    EXPECT_EQ(findUnreadableNumber(store), std::nullopt);
    // A new setting that wants a number has to be added here too, or the loop below fails for its
    // key.
    const std::set<std::string_view> numbers{
        "TRANSSIZE",  "PTRANSSIZE", "EVALCACHESIZE", "IDSTART",   "CONTEMPT",
        "LAZYWINDOW", "ASPWINDOW",  "NULLDEPTH",     "EXTFUTILE", "RAZOR"};
    for (const SettingDeclaration& declaration : settingTable) {
        SettingsStore spoiled;
        // Starts with a digit, so a reader that stopped at the first wrong character would accept
        // it. The defaults are added afterwards and must not replace it, which leaves one bad
        // value at most in each store.
        spoiled.insert(declaration.key, "5x");
        addMissingDefaults(spoiled);
        EXPECT_EQ(findUnreadableNumber(spoiled), numbers.contains(declaration.key)
                                                     ? std::optional(declaration.setting)
                                                     : std::nullopt)
            << declaration.key;
    }
}

// The reference's table is written by hand, and held here to the engine's: its key, default and UCI
// option in each row, in the configuration file's order.
TEST(Configuration, TheReferenceDescribesEachSettingAsTheEngineHasIt) {
    std::vector<std::array<std::string, 3>> documented;
    std::istringstream file(readFile(TORVA_SOURCE_DIR "/docs/reference.md"));
    std::string line;
    // Skips to the table's heading. If the heading were missing, the file would be read to its
    // end, no row would be collected and the count below would fail.
    while (std::getline(file, line) && !line.starts_with("| key | default | UCI option |")) {
    }
    std::getline(file, line); // The rule below the heading.
    while (std::getline(file, line) && line.starts_with('|')) {
        std::vector<std::string> cells;
        // Starts after the leading bar and takes the text up to each following bar as a cell.
        for (std::size_t start = 1, end = 0; (end = line.find('|', start)) != std::string::npos;
             start = end + 1) {
            std::string cell = line.substr(start, end - start);
            std::erase(cell, '`');
            // A blank cell works as well: the search finds nothing, so the whole cell is erased,
            // and the next line then erases from position 0.
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
        }
        // The one row without a key is the button that empties the tables.
        if (!cells.at(0).empty()) documented.push_back({cells[0], cells[1], cells.at(2)});
    }
    ASSERT_EQ(documented.size(), settingTable.size());
    for (std::size_t row = 0; row < documented.size(); ++row) {
        const SettingDeclaration& declaration = settingTable[row];
        EXPECT_EQ(documented[row][0], declaration.key);
        EXPECT_EQ(documented[row][1], declaration.defaultValue) << declaration.key;
        EXPECT_EQ(documented[row][2], declaration.option.name) << declaration.key;
    }
}

// Keeps the board and the history in step: each position is pushed before its move is made. Calls
// to play continue from where the last one ended, an empty line just asks again about the present
// position, and draws passed on the way are not reported.
class DrawRulesTest : public testing::Test {
protected:
    Draw play(std::string_view line) {
        for (const Move move : movesFrom(line, board)) {
            history.push(board, move);
            board.makeMove(move);
        }
        return history.detectDraw(board);
    }

    Board board = Board::initialPosition();
    GameHistory history;
};

TEST_F(DrawRulesTest, TheThirdOccurrenceIsADrawUntilItIsTakenBack) {
    EXPECT_EQ(play("Nf3 Nf6 Ng1 Ng8 Nf3 Nf6 Ng1"), Draw::None);
    EXPECT_EQ(play("Ng8"), Draw::Repetition);
    // Takes the game back from the third occurrence to the second, after four plies. The other
    // knights can then bring about a third one by a different route.
    for (int ply = 0; ply < 4; ++ply) board = history.takeBack();
    EXPECT_EQ(play(""), Draw::None);
    EXPECT_EQ(play("Nc3 Nc6 Nb1 Nb8"), Draw::Repetition);
}

TEST_F(DrawRulesTest, FiftyMovesCountFromTheLastCaptureOrPawnMove) {
    play("e4 e5 Nf3 Nc6 Bc4 Bc5 O-O Nf6");
    // The last pawn move was e5, and six quiet plies followed it. With 23 rounds of four that
    // makes 98, so Qe2 is the 99th and Qe7 the 100th. The queen moves also lead to new positions,
    // so that the many repetitions before do not count as the draw.
    for (int round = 0; round < 23; ++round) play("Kh1 Ng8 Kg1 Nf6");
    EXPECT_EQ(play("Qe2"), Draw::None);
    EXPECT_EQ(play("Qe7"), Draw::FiftyMoves);
    EXPECT_EQ(play("Nxe5"), Draw::None);
    board = history.takeBack();
    EXPECT_EQ(play(""), Draw::FiftyMoves);
}

TEST_F(DrawRulesTest, OnlyALoneMinorPieceIsTooLittleToMate) {
    // Each text is the fifth rank and must fill eight files, as N7 does with one piece and seven
    // empty squares.
    for (const std::string pieces : {"8", "N7", "b7"}) {
        EXPECT_EQ(history.detectDraw(boardFrom("k7/8/8/" + pieces + "/8/8/8/7K w - -")),
                  Draw::InsufficientMaterial);
    }
    for (const std::string pieces : {"NN6", "Bb6", "P7", "r7"}) {
        EXPECT_EQ(history.detectDraw(boardFrom("k7/8/8/" + pieces + "/8/8/8/7K w - -")),
                  Draw::None);
    }
}

// An en-passant square that no pawn can use, or a right whose rook is gone, does not tell a
// position apart; a capture that can be made does.
TEST_F(DrawRulesTest, PositionsAreComparedAsTheRulesCompareThem) {
    // In the second row exd6 was possible when d5 was first played, so that position differs from
    // the later two. In the third, capturing on c6 would clear both pawns from the fifth rank and
    // expose the king on a5 to the rook on h5, so the en-passant square does not count. In the
    // last, the right remains after the rook on h8 has been taken.
    const std::tuple<const char*, std::string_view, std::string_view, Draw> cases[]{
        {startFen, "e4 e5 Nf3 Nf6 Ng1 Ng8 Nf3 Nf6 Ng1", "Ng8", Draw::Repetition},
        {startFen, "e4 Nf6 e5 d5 Nf3 Nc6 Ng1 Nb8 Nf3 Nc6 Ng1", "Nb8", Draw::None},
        {"7k/8/8/KPp4r/8/8/8/8 w - c6 0 1", "Ka6 Kg8 Ka5 Kh8 Ka6 Kg8 Ka5", "Kh8", Draw::Repetition},
        {"4k2r/p7/8/8/3B4/8/P7/K7 w k - 0 1", "Bxh8 Kd7 Bd4 Ke8 Bh8 Kd7 Bd4 Ke8", "Bh8",
         Draw::Repetition},
    };
    for (const auto& [fen, before, last, draw] : cases) {
        // The history is shared by all rows, so the positions of the row before have to go.
        history.clear();
        board = boardFrom(fen);
        EXPECT_EQ(play(before), Draw::None) << fen << ' ' << before;
        EXPECT_EQ(play(last), draw) << fen << ' ' << before;
    }
}

// How many moves of the line are played before the game is drawn, if it is.
std::size_t pliesUntilDrawn(const DrawRules& game, Board board, std::string_view line) {
    LineOfPlay play(game, board);
    std::size_t plies = 0;
    for (const Move move : movesFrom(line, board)) {
        // makeMove changes the board in place, while the rule needs the position on both sides of
        // the move.
        const Board before = board;
        board.makeMove(move);
        ++plies;
        if (play.drawnAfter(before, move, board)) return plies;
    }
    // Zero cannot be confused with a draw, since the count is at least 1 once a move has been
    // made.
    return 0;
}

TEST_F(DrawRulesTest, ALineOfPlayEndsWhereTheGameWould) {
    // A copy, because play moves the fixture's own board on.
    const Board start = board;
    const std::string_view twice = "Nc3 Nc6 Nb1 Nb8 Nc3 Nc6 Nb1 Nb8";
    EXPECT_EQ(pliesUntilDrawn(history.drawRules(), start, twice), 8);

    // The game's positions count as well as the line's.
    play("Nf3 Nf6 Ng1 Ng8 Nf3 Nf6");
    // The starting position occurred at plies 0 and 4 of the game, so Ng8 brings the third
    // occurrence after two plies of the line. In the next check it is the position after Nf6, seen
    // at plies 2 and 6, that comes back after four.
    EXPECT_EQ(pliesUntilDrawn(history.drawRules(), board, "Ng1 Ng8 Nf3"), 2);
    EXPECT_EQ(pliesUntilDrawn(history.drawRules(), board, "Nc3 Nc6 Nb1 Nb8"), 4);
    EXPECT_EQ(pliesUntilDrawn(history.drawRules(), board, "e4 Ng8 Ng1"), 0);

    DrawRules longQuiet;
    // Two more quiet plies reach 100. In the second line e5 is a pawn move and starts the count
    // again.
    longQuiet.quietPlies = 98;
    EXPECT_EQ(pliesUntilDrawn(longQuiet, start, "Nc3 Nc6 Nb1"), 2);
    EXPECT_EQ(pliesUntilDrawn(longQuiet, start, "Nc3 e5 Nf3"), 0);

    // The capture leaves bare kings, which is a draw after one ply.
    EXPECT_EQ(pliesUntilDrawn({}, boardFrom("k7/8/8/8/8/8/q7/K7 w - -"), "Kxa2"), 1);

    // After a2a4 no pawn can take en passant, so the eleventh move makes a third repetition.
    EXPECT_EQ(pliesUntilDrawn({}, boardFrom("R7/5pk1/5p2/4p3/4Pr2/1P3PK1/P7/8 w - - 9 47"),
                              "Ra7 Kg6 a4 Kg7 Ra8 Kg6 Ra7 Kg7 Ra8 Kg6 Ra7 Kg7"),
              11);
}

} // namespace
} // namespace torva
