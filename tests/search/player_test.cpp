/*
 * Checks whole searches by their outcome: the move, the score, the expected reply and the progress
 * counters. The fixture joins one player to a set of tables, which tests empty when an earlier
 * search must not help. Where a search has to be cut short, a second thread watches the node count
 * and asks for the stop while the search runs in the test's own thread. Other tests cover extreme
 * settings, draws by repetition and the sharing of an opening book.
 */
#include "book/book_file.h"
#include "support/chess.h"
#include "support/matchers.h"
#include "support/scratch_directory.h"
#include "support/signature.h"

#include <thread>

namespace torva {
namespace {

class Search : public testing::Test {
protected:
    SearchResult search(const Board& board, int depth) {
        return searchToDepth(*player, board, depth);
    }

    const Board start = Board::initialPosition();
    // Declared before the player that is built on it, and so destroyed after it.
    SharedTables tables;
    const std::unique_ptr<Player> player = freshPlayer(tables);
};

TEST_F(Search, FindsAnUnderPromotionBehindAStoredPromotion) {
    // The knight on f8 gives mate at once, since the black king on h7 is shut in by its own
    // pieces. A promotion to queen has the same two squares, so a search that told promotions
    // apart by squares alone could miss the knight.
    const Board board = boardFrom("6nr/5Ppk/6pp/8/8/8/8/K7 w - - 0 40");
    const SearchResult result = search(board, 4);
    EXPECT_EQ(result.move, moveFrom("f8=N", board));
    EXPECT_EQ(result.score, mateValue - 1);
}

TEST_F(Search, AMateComesNearerAsItIsPlayedOut) {
    Board board = boardFrom("8/8/3k4/7R/8/8/1Q6/4K3 w - - 0 40");
    // Each round plays a move and its reply, which brings the mate two plies nearer. The tables
    // are not emptied here between rounds, so a stored mate score must still count from the
    // position being searched. The last move mates, and there is no reply to play.
    for (const int plies : {5, 3, 1}) {
        const SearchResult result = search(board, 6);
        ASSERT_EQ(result.score, mateValue - plies);
        board.makeMove(result.move);
        if (plies > 1) board.makeMove(result.expectedReply);
    }
    EXPECT_EQ(board.gameStatus(), White);
}

void expectStoredScoresAllowADraw(const TranspositionTable& table, const Board& board, int plies) {
    // In these positions the true value is 0. An entry that is not an upper bound claims at least
    // its score, so the score may not exceed 0; one that is not a lower bound may not be below 0.
    // An exact entry must therefore be 0. A stored lower bound of 30, for example, would fail the
    // first check.
    if (const auto entry = table.find(board.zobristKey)) {
        EXPECT_TRUE(entry->bound == Bound::Upper || entry->score <= 0) << board;
        EXPECT_TRUE(entry->bound == Bound::Lower || entry->score >= 0) << board;
    }
    if (plies == 0) return;
    for (const Move move : board.legalMoves()) {
        expectStoredScoresAllowADraw(table, board.after(move), plies - 1);
    }
}

TEST_F(Search, AnAbandonedIterationStoresNothingFalse) {
    // Neither king can pass the wall of pawns, so every position here is worth exactly 0.
    const Board board = boardFrom("4k3/8/8/p1p1p1p1/P1P1P1P1/8/8/4K3 w - - 0 40");
    player->setOption(Setting::Display, static_cast<int>(DisplayKind::Uci));
    player->setOption(Setting::TranspositionEntries, 50'000);
    // Stops the search at 24 different points, from 2000 to 48000 nodes, to catch it in different
    // states.
    for (std::uint64_t nodes = 2000; nodes < 50'000; nodes += 2000) {
        tables.clear();
        // Done before the thread starts, so that the request to stop cannot come ahead of the
        // preparation.
        player->prepareSearch(noTimeLimit);
        std::thread stopper([&] {
            while (player->progress().nodes < nodes) std::this_thread::yield();
            // Reached once the node count is, so the search has to get that far, or the join below
            // would wait for good.
            player->requestStop();
        });
        EXPECT_EQ(player->think(board).score, 0);
        // The thread reads the loop's counter by reference, so it has to end before the next round
        // changes it.
        stopper.join();
        expectStoredScoresAllowADraw(tables.transpositions, board, 4);
    }
}

TEST_F(Search, AStopOrTheClockEndsEvenTheFirstIterationWithALegalMove) {
    // Both would take minutes to search to this depth.
    const Board captures = boardFrom("k7/8/qqqqqqqq/rrrrrrrr/RRRRRRRR/QQQQQQQQ/8/K7 w - -");
    // The first iteration already goes to depth 12, which is too deep to finish before the stop.
    // The move must then come from an unfinished iteration.
    player->setOption(Setting::IterativeDeepeningStart, 12);
    for (const Board& board : {start, captures}) {
        // With 0 the thread does not wait at all, so the stop may arrive before the search has
        // begun.
        for (const std::uint64_t nodes : {0, 5000}) {
            tables.clear();
            player->prepareSearch(noTimeLimit);
            std::thread stopper([&] {
                while (player->progress().nodes < nodes) std::this_thread::yield();
                player->requestStop();
            });
            EXPECT_TRUE(board.isLegal(player->think(board).move)) << board << nodes;
            stopper.join();
            // No iteration was whole, so none is named.
            EXPECT_EQ(player->progress().depth, 0);
        }
        player->prepareSearch(0);
        EXPECT_TRUE(board.isLegal(player->think(board).move)) << board;
    }

    player->setOption(Setting::IterativeDeepeningStart, 1);
    // With timing switched off the budget of zero no longer counts, and the search reaches its
    // full depth of 5.
    player->setOption(Setting::UseTiming, false);
    player->prepareSearch(0);
    player->think(start, 5);
    EXPECT_EQ(player->progress().depth, 5);
}

TEST_F(Search, WinsTheQueenUnderAnySettings) {
    // Nc7 checks the king on e8 and attacks the queen on a8 at the same time.
    const Board board = boardFrom("q3k3/7p/8/3N4/8/8/7P/4K3 w - -");
    const std::pair<Setting, int> cases[]{
        {Setting::IterativeDeepeningStart, -3},
        {Setting::IterativeDeepeningStart, 30},
        {Setting::NullDepth, storedValue(Setting::NullDepth, -5)},
        {Setting::AspirationWindow, -100},
        {Setting::AspirationWindow, INT32_MAX},
        {Setting::LazyWindow, INT32_MAX},
        {Setting::AspirationEnabled, false},
        {Setting::PvsEnabled, false},
        {Setting::TranspositionEntries, 7},
        {Setting::EvalCacheEntries, 1},
        {Setting::TranspositionEnabled, false},
    };
    for (const auto& [setting, value] : cases) {
        // The player is the same throughout, so each value stays in force for the cases after it.
        // The switched-off table comes last because its message would otherwise show up in later
        // cases too.
        player->setOption(setting, value);
        tables.clear();
        const std::string output =
            outputOf([&] { EXPECT_EQ(search(board, 4).move, moveFrom("Nc7", board)); });
        EXPECT_EQ(output.starts_with("Failed Root Insertion: SDepth: -1 NDepth: 8\n"),
                  setting == Setting::TranspositionEnabled);
    }
}

TEST_F(Search, NothingIsLeftOverFromTheSearchBefore) {
    // Makes sure that there is a reply which the following searches could wrongly carry over.
    ASSERT_TRUE(search(start, 3).expectedReply);
    // White is already mated, so there is no move to give and the score is the full mate value
    // against the side to move.
    const SearchResult mated = search(boardAfter("f3 e5 g4 Qh4"), 3);
    EXPECT_EQ(mated.move, noMove);
    EXPECT_EQ(mated.score, -mateValue);

    search(start, 3);
    player->setOption(Setting::UseBook, true);
    const SearchResult fromBook = search(start, 3);
    EXPECT_TRUE(start.isLegal(fromBook.move));
    EXPECT_EQ(fromBook.expectedReply, noMove);
    // A book move needs no search, and the node count of the search before must not remain.
    EXPECT_EQ(player->progress().nodes, 0);
}

TEST_F(Search, TheLosingSideHeadsForARepetition) {
    Board board = boardFrom("1n2k3/8/8/8/8/8/Q7/4K1N1 w - - 0 40");
    // The starting position has now occurred twice, and Nb8 would bring it about a third time. The
    // history takes the board before each move, so push has to come before makeMove.
    for (const Move move : movesFrom("Nf3 Nc6 Ng1 Nb8 Nf3 Nc6 Ng1", board)) {
        player->gameHistory.push(board, move);
        board.makeMove(move);
    }
    player->setOption(Setting::Contempt, 30);
    const SearchResult result = search(board, 2);
    EXPECT_EQ(result.move, moveFrom("Nb8", board));
    // Black is a queen down, so even a draw counted as -30 is better than playing on.
    EXPECT_EQ(result.score, -30);
    EXPECT_EQ(result.expectedReply, noMove) << "the game ends with the move";
}

TEST_F(Search, AStoredMoveOfAnotherPositionIsNeverPlayed) {
    // No rook can move in the starting position, so this entry acts like one from another position
    // that happens to have the same key. The search must test a stored move for legality before
    // using it.
    tables.transpositions.store(
        TranspositionEntry{.key = start.zobristKey, .move = Move(3, 59, Rook)});
    EXPECT_TRUE(start.isLegal(search(start, 1).move));
    EXPECT_EQ(player->progress().nodes, 23);
}

// The engine's two players read one book at start-up, and a later load is for one of them alone.
TEST_F(Search, ASharedBookStaysWithThePlayerThatLoadsNoOther) {
    const ScratchDirectory directory;
    const BookPosition position{{{moveFrom("e4", start), 1}}, 1};
    const std::string book = directory.write("book", encodeBook({{start.zobristKey, position}}));
    const std::string emptyBook = directory.write("empty", encodeBook({}));
    const auto other = freshPlayer(tables);
    FileProblem problem;

    ASSERT_TRUE(player->loadBook(book, problem));
    other->shareBook(*player);
    // The same address shows that the book is shared, not copied. The load that follows must
    // therefore give the second player a book of its own and leave the shared one as it is.
    EXPECT_EQ(&other->book(), &player->book());
    ASSERT_TRUE(other->loadBook(emptyBook, problem));
    EXPECT_EQ(other->book().size(), 0);
    EXPECT_EQ(player->book().findPosition(start), position);
}

} // namespace
} // namespace torva
