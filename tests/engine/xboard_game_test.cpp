// Playing games under the xboard protocol.

#include "support/chess.h"
#include "support/engine_process.h"
#include "support/matchers.h"
#include "util/text.h"

#include <algorithm>

namespace torva {
namespace {

// So much time that a search goes on until it is told to end.
const std::string endlessTime = "level 0 9000 0\n";

// Ninety-nine plies without a capture, a pawn move or a repetition: a knight and a king go round in
// rings of different lengths. Black is then to move, and can mate with Re1.
std::string almostFiftyMoves() {
    // Step 0 is left out because the setboard line already puts the pieces there: ply 0 plays Na6
    // and ply 1 plays Kh8. The rings hold 4 and 13 squares, so both pieces are back together only
    // after 52 moves each, or 104 plies, and 99 stay clear of a repetition. The last White move,
    // ply 98, is step 50, which leaves the knight on b8.
    const std::vector<std::string> knight{"b4", "a6", "b8", "c6"};
    const std::vector<std::string> king{"g8", "h8", "h7", "h6", "h5", "h4", "h3",
                                        "g3", "g4", "g5", "g6", "f7", "f8"};
    std::string lines = "setboard 4r1k1/8/8/8/1N6/8/PP6/K7 w - - 0 1";
    for (std::size_t ply = 0; ply < 99; ++ply) {
        const std::size_t step = ply / 2 + 1;
        lines +=
            ply % 2 == 0 ? "\nN" + knight[step % knight.size()] : "\nK" + king[step % king.size()];
    }
    return lines;
}

// Only protover brings a reply. The accepted, rejected, random and sd lines after it must add
// nothing, as the whole output is compared.
TEST(XboardGame, NegotiatesItsFeatures) {
    EXPECT_EQ(XboardEngine().ask("protover 2\naccepted san\nrejected ics\nrandom\nsd 5"),
              "\nfeature myname=\"Torvahollen v1.6t-Ferrovault XQ\"\n\n"
              "feature setboard=1\nfeature playother=1\nfeature analyze=1\nfeature name=1\n"
              "feature ics=1\nfeature colors=0\nfeature san=1\nfeature done=1\n");
}

TEST(XboardGame, AnswersAMoveWithDiagramsClocksAndItsOwn) {
    XboardEngine engine("USEBOOK=true SHOWTHINKING=true");
    // Half a second over the base time, so that the clock reads the same however long the book
    // takes.
    engine.send("level 40 5 0\nnew\ntime 30050\nf4");
    // The whole exchange is compared, so the order counts: reset, the board after f4, the book
    // line, the board after d5, the clocks, and the move last. 30050 centiseconds is 5:00.5, which
    // reads 05:00.
    EXPECT_EQ(
        engine.readThrough("move d5 \n\n"),
        "STATUS: Resetting Engine\nSTATUS: Engine reset and ready for new game\n\n" +
            boardAfter("f4").toDiagram() +
            "\nSTATUS: USERMOVE PROCESSED, BEGINNING MAIN THINKING\n0 0 0 0 ( d5(100%) )\n\n" +
            boardAfter("f4 d5").toDiagram() +
            "\nSTATUS: WHITE CLOCK(opp): 05:00 BLACK CLOCK(engine): 05:00\nmove d5 \n\n");
}

// Each go makes the engine play whichever side is to move, so it plays both. The test replays
// every move on a board of its own, and the two must agree after each ply.
TEST(XboardGame, PlaysAWholeGameAgainstItself) {
    XboardEngine engine;
    engine.ask("hard\nlevel 0 0:00 0\ntime 10\notim 10");
    Board board = Board::initialPosition();
    std::string report;
    // A result is written after the move, so it turns up in the answer to tofen. Its opening brace
    // ends the loop, and it may stand before the FEN, hence a substring match.
    while (report.find('{') == std::string::npos) {
        engine.send("go");
        board.makeMove(moveFrom(engine.awaitMove(), board));
        report = engine.ask("tofen");
        ASSERT_THAT(report, HasSubstr(board.toFen()));
    }
    // A mate must be announced exactly when the test's own board has a winner. The draws leave
    // gameStatus at NoColour.
    EXPECT_EQ(report.find("mates}") != std::string::npos, board.gameStatus() != NoColour);
}

// Each row gives the lines that lead up to the end, the last move, and the result. The repetition
// rows count the starting position as the first occurrence: after Ng8 at plies 4 and 8 it stands
// for the third time. The row with e4 and e5 begins with an en passant square that no pawn can
// use, and the rook row with a castling right for which Black has no rook; neither may make the
// first occurrence count as a different position.
TEST(XboardGame, AnnouncesEveryEndingOfATypedMove) {
    const std::array<std::string, 3> cases[]{
        {"f3\ne5\ng4", "Qh4", "0-1 {Black mates}"},
        {"setboard k7/8/8/2Q5/8/8/8/K7 w - -", "Qb6", "1/2-1/2 {Stalemate}"},
        {"setboard k7/8/8/8/8/8/r7/KN6 w - -", "Kxa2", "1/2-1/2 {Insufficient material}"},
        {"Nf3\nNf6\nNg1\nNg8\nNf3\nNf6\nNg1", "Ng8", "1/2-1/2 {3-fold repetition}"},
        {"e4\ne5\nNf3\nNf6\nNg1\nNg8\nNf3\nNf6\nNg1", "Ng8", "1/2-1/2 {3-fold repetition}"},
        {"setboard 4k3/8/8/8/8/8/8/4K2R w k - 0 1\nRh2\nKd8\nRh1\nKe8\nRh2\nKd8\nRh1", "Ke8",
         "1/2-1/2 {3-fold repetition}"},
        {almostFiftyMoves(), "Re2", "1/2-1/2 {Fifty move rule}"},
        {almostFiftyMoves(), "Re1", "0-1 {Black mates}"},
    };
    XboardEngine engine;
    for (const auto& [before, move, result] : cases) {
        // In force mode the engine does not answer, so the lines before the last move can play
        // both sides. A refused line would leave another position, so the row is given up at once.
        ASSERT_THAT(engine.ask("new\nforce\n" + before), Not(ContainsRegex("Illegal|Error")));
        // After playother the engine has the side that is not to move, so the typed move is its
        // opponent's. The result must come last, with no reply after it. In the fifty-move rows
        // the typed move is the hundredth ply, where Re2 draws but Re1 still wins by mate.
        EXPECT_THAT(engine.ask("playother\n" + move), EndsWith("\n\n" + result + "\n"));
    }
}

// The engine itself ends both games, by mate with Re8 and by taking the last piece with Kxa2. In
// the second it starts a queen down against a computer, with pondering on.
TEST(XboardGame, NeitherResignsNorPondersAfterEndingTheGame) {
    const std::pair<std::string, std::string> cases[]{
        {"6k1/5ppp/8/8/8/8/8/K3R3 w - -", "move Re8# \n\n1-0 {White mates}\n"},
        {"k7/8/8/8/8/8/q7/K7 w - -", "move Kxa2 \n\n1/2-1/2 {Insufficient material}\n"},
    };
    XboardEngine engine("CONTEMPT=1000 PONDER=true SHOWTHINKING=true IDSTART=2");
    for (const auto& [fen, ending] : cases) {
        engine.send("computer\nsetboard " + fen + "\ngo");
        engine.readThrough(ending);
        // MatchesRegex takes in the whole text, so one clock line is all that may follow the
        // result: no resign and no pondering status.
        EXPECT_THAT(engine.ask(""), MatchesRegex("STATUS: WHITE CLOCK[^\n]*\n"));
    }
}

// White has a bare king in every row. The first row sends an empty line instead of computer, the
// second is exactly a queen down, and the third has a pawn more against it, which is what tips it
// over.
TEST(XboardGame, ResignsOnlyToAComputerAndOnlyWhenMoreThanAQueenDown) {
    const std::tuple<std::string, std::string, bool> cases[]{
        {"", "kq6/p7", false}, {"computer", "kq6/8", false}, {"computer", "kq6/p7", true}};
    XboardEngine engine;
    for (const auto& [opponent, army, resigns] : cases) {
        engine.send("new\n" + opponent + "\nsetboard " + army +
                    "/8/8/8/8/5K2/8 w - - 0 40\ntime 0\ngo");
        const std::string reply = engine.readThrough(resigns ? "\nresign\n" : "\nmove ");
        EXPECT_THAT(reply, Not(HasSubstr(resigns ? "move" : "resign"))) << army;
        // readThrough stops inside the move line. The rest is read here so that it does not run
        // into the next game's output.
        if (!resigns) engine.readThrough("\n");
    }

    // The last game ended with the resignation, on the board and in the log.
    EXPECT_THAT(engine.ask("tofen\nresult 0-1 {White resigns}"),
                StartsWith("kq6/p7/8/8/8/8/5K2/8 w"));
    EXPECT_THAT(engine.directory.read("games.pgn"), EndsWith("\n\n0-1\n\n"));
}

// Black is stalemated, so the search has no move to give. The second go shows that the thinking
// state was cleared: otherwise it would be refused with an error, as a go during a search is.
TEST(XboardGame, GoWithoutALegalMoveDoesNotLeaveItThinking) {
    XboardEngine engine;
    for (int attempt = 0; attempt < 2; ++attempt) {
        engine.send(attempt == 0 ? "setboard k7/2Q5/8/8/8/8/8/K7 b - -\ngo" : "go");
        EXPECT_THAT(engine.readThrough("STATUS: MAJOR ERROR: FAILED TO SELECT MOVE!\n"),
                    Not(HasSubstr("Error:")));
    }
}

TEST(XboardGame, RefusedInputChangesNothing) {
    XboardEngine engine;
    engine.ask("setboard k7/4P3/8/8/8/8/4P3/KN6 w - - 0 1");
    // The FEN is asked for, not typed again, because the engine writes the move counters in its
    // own way.
    const std::string fen = engine.ask("tofen");
    // These look like moves but cannot be played: a promotion letter on an ordinary move, a
    // promotion without its piece, castling without the right, a square held by White's own
    // knight, a Black piece, and moves that go nowhere.
    for (const std::string word :
         {"e2e4q", "e7e8", "e8", "e2e5", "O-O", "Kb1", "a8a7", "b1b1", "Ka1"}) {
        EXPECT_EQ(engine.ask(word), "Illegal move (not legal): " + word + "\n");
    }
    for (const std::string word : {"x", "xyz", "NEW", "Qd4", "a1a1"}) {
        EXPECT_EQ(engine.ask(word), "Error (Unknown Command): " + word + "\n");
    }
    // Control bytes are echoed as hexadecimal escapes, so a line sent to the engine cannot steer a
    // terminal that shows the reply.
    EXPECT_EQ(engine.ask("\x1b[2J\x7f"), "Error (Unknown Command): \\x1b[2J\\x7f\n");
    // Here the text is empty, a counter stands without its partner, a king is missing, the side is
    // unknown, or a rank has seven squares. The missing king is refused by setboard, as
    // Board::setFromFen itself reads boards with no kings.
    for (const std::string text :
         {"", "k7/8/8/8/8/8/8/K7 w - - 0", "k7/8/8/8/8/8/8/8 w - -", "k7/8/8/8/8/8/8/K7 x - - 0 1",
          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPP/RNBQKBNR w KQkq - 0 1"}) {
        EXPECT_EQ(engine.ask("setboard " + text), "Error (Process Error): Invalid FEN string\n");
    }
    // With no argument, no earlier move or no search to act on, these lines pass in silence.
    EXPECT_EQ(engine.ask("___move\ntime\notim\nresult\nplayloaded\nsee\nundo\n?\n."), "");
    EXPECT_EQ(engine.ask("tofen"), fen);
}

TEST(XboardGame, WhileItThinksItCanBeHurriedOrStoppedButNotOvertaken) {
    XboardEngine engine;
    // The first go starts a search that does not end by itself, so the second go and the move both
    // arrive while it runs, and each is refused without stopping it.
    EXPECT_EQ(engine.ask(endlessTime + "go\ngo\ne4"),
              "Error: go during think. Use force.\nError: move during think. Use force.\n");
    engine.send("?");
    const Board board = boardAfter(engine.awaitMove());

    for (const std::string stopper : {"force", "playother", "result *"}) {
        // Each of these drops the search without a move. The question mark sent afterwards finds
        // nothing to hurry, so tofen is the only thing that answers, with the board unchanged.
        EXPECT_THAT(engine.ask("post\ngo\n" + stopper), Not(ContainsRegex("move |Error|ABORT")));
        EXPECT_EQ(engine.ask("?\ntofen"), board.toFen() + "\n");
    }
}

TEST(XboardGame, AFirstIterationCutShortNamesNoDepth) {
    // Starting at depth 29 with five seconds on the clock, the search runs out of time within its
    // first iteration.
    XboardEngine engine("IDSTART=29 DISPLAY=legacy");
    // Black has no queen, so a score of 0 would be one that nobody worked out.
    engine.send(
        "post\nlevel 0 0:05 0\nsetboard rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - "
        "0 1\ngo");
    const std::string reply = engine.readThrough("\nmove ");
    EXPECT_THAT(reply, HasSubstr("STATUS: EARLY ABORT: NO DEPTH COMPLETED\n\n"));
    EXPECT_THAT(reply, Not(HasSubstr("FROM DEPTH")));
    // The last thinking line, for the move played, claims no depth either.
    EXPECT_THAT(reply, ContainsRegex("\n0 [1-9][0-9]+ [0-9]+ [0-9]+\t"));
}

TEST(XboardGame, TakesMovesBack) {
    XboardEngine engine;
    // The first remove finds a single ply and does nothing, since it takes back two. The second
    // takes back Nf3 and e5, which leaves e4 and prints the only diagram.
    EXPECT_EQ(engine.ask("force\ne4\nremove\ne5\nNf3\nremove"),
              boardAfter("e4").toDiagram() + "\n");
    // The first undo takes back e4. The second has nothing left and prints nothing.
    EXPECT_EQ(engine.ask("undo\nundo"), Board::initialPosition().toDiagram() + "\n");

    // A position that is set up has no past.
    engine.ask("Nf3\nNf6\nNg1\nNg8\nNf3\nNf6\nNg1\nsetboard " + boardAfter("Nf3 Nf6 Ng1").toFen());
    EXPECT_EQ(engine.ask("undo"), "");
    // Had the seven plies before setboard been kept, Ng8 would bring the starting position about
    // for the third time.
    EXPECT_THAT(engine.ask("playother\nNg8"), Not(HasSubstr("repetition")));
}

TEST(XboardClocks, ToldTimesFollowTheEngineToItsNewColour) {
    XboardEngine engine("SHOWTHINKING=true");
    engine.send("level 0 10 0\ntime 100\notim 60000\ngo");
    // The time told before go belongs to the engine although it then takes White: 12.5 ms is an
    // eightieth of its one second, not of the opponent's ten minutes.
    EXPECT_EQ(engine.readAfter("STATUS: ALLOCATED: "), "12.5 MS");
    engine.awaitMove();

    // Black's clock runs from playother on, and may show a second less by the time it is read.
    EXPECT_THAT(
        engine.ask("new\nforce\ne4\ntime 6000\nplayother\nclocks"),
        ContainsRegex("WHITE CLOCK\\(engine\\): 01:00 BLACK CLOCK\\(opp\\): (10:00|09:59)\n$"));
    // Only the place of the time line differs from the case above. Told after e4 the minute goes
    // to White, told before e4 it goes to Black: in force mode it belongs to the side that is not
    // to move, and playother leaves it there.
    EXPECT_THAT(
        engine.ask("new\nforce\ntime 6000\ne4\nplayother\nclocks"),
        ContainsRegex("WHITE CLOCK\\(engine\\): 10:00 BLACK CLOCK\\(opp\\): (01:00|00:59)\n$"));
}

TEST(XboardClocks, ANegativeTimeControlIsRefusedAndAnOverrunShowsItsSign) {
    XboardEngine engine;
    engine.ask("level 40 5 0");
    // The sign may stand in any of the figures, the seconds after the colon included. None of
    // these lines may touch the clocks, which still read 05:00 at the end.
    for (const std::string figures : {"0 -5 -5", "-40 5 0", "40 -0:30 0", "0 5:-30 0", "0 5 -1"}) {
        EXPECT_EQ(engine.ask("level " + figures),
                  "Error (Negative Figure): level " + figures + "\n");
    }
    EXPECT_EQ(engine.ask("level 0 -5\x1b[2J 0"), "Error (Negative Figure): level 0 -5\\x1b[2J 0\n");
    // A figure is read past the white space before it, and so is its sign.
    for (const auto& [figures, shown] :
         {std::pair{"0 5:\t-30 0", "0 5:\\x09-30 0"}, {"0 5 \f-1", "0 5 \\x0c-1"}}) {
        EXPECT_EQ(engine.ask(std::string("level ") + figures),
                  std::string("Error (Negative Figure): level ") + shown + "\n");
    }
    EXPECT_THAT(engine.ask("clocks"),
                EndsWith("STATUS: WHITE CLOCK(opp): 05:00 BLACK CLOCK(engine): 05:00\n"));
    // The time is in centiseconds, so -300 is three seconds over and keeps its sign.
    EXPECT_THAT(engine.ask("time -300\nclocks"), EndsWith(" BLACK CLOCK(engine): -00:03\n"));
}

TEST(XboardClocks, ATimeControlThatDoesNotReadIsRefused) {
    XboardEngine engine;
    engine.ask("level 40 7 0");
    // Without a move count all three figures are needed, so "level 0 5" lacks one, while "level 40
    // 5" is accepted further down. Each refusal must leave the seven minutes set above.
    const std::pair<std::string, const char*> refusals[]{
        {"level x y z", "Not A Number"},    {"level x 5 0", "Not A Number"},
        {"level 0 five 0", "Not A Number"}, {"level 0 : 0", "Not A Number"},
        {"level 0 x:30 0", "Not A Number"}, {"level 0 5:x 0", "Not A Number"},
        {"level 0 5 x", "Not A Number"},    {"level 40 5 x", "Not A Number"},
        {"level", "Missing Figure"},        {"level 40", "Missing Figure"},
        {"level 0", "Missing Figure"},      {"level 0 5", "Missing Figure"},
    };
    for (const auto& [line, fault] : refusals) {
        EXPECT_EQ(engine.ask(line + "\nclocks"),
                  "Error (" + std::string(fault) + "): " + line +
                      "\nSTATUS: WHITE CLOCK(opp): 07:00 BLACK CLOCK(engine): 07:00\n");
    }

    // The forms that read plainly still set the clocks, whatever they leave out or add.
    const std::pair<std::string, std::string> accepted[]{
        {"level 40 5", "05:00"},    {"level 0 :45 0", "00:45"},   {"level 0 3: 2", "03:00"},
        {"level 0 2 0.5", "02:00"}, {"level 0 1:2:3 0", "01:02"}, {"level 40 3 0 9", "03:00"},
    };
    // A colon with nothing before it means no minutes, with nothing after it no seconds. A third
    // part, as in 1:2:3, and a fourth figure are passed over.
    for (const auto& [line, reading] : accepted) {
        EXPECT_EQ(engine.ask(line + "\nclocks"), "STATUS: WHITE CLOCK(opp): " + reading +
                                                     " BLACK CLOCK(engine): " + reading + "\n");
    }
}

// The control is two moves in five minutes. 6050 centiseconds are told before each move: the first
// leaves 01:00, the second ends the period and gets 05:00 on top, and the third begins a new one
// at 01:00. The spare half second covers what the move itself takes.
TEST(XboardClocks, EachPeriodAddsItsBaseTimeToWhatIsLeft) {
    XboardEngine engine("USEBOOK=true");
    engine.ask("level 2 5 0");
    const std::pair<std::string, const char*> turns[]{
        {"f4", "01:00"}, {"Nf3", "06:00"}, {"e3", "01:00"}};
    for (const auto& [move, reading] : turns) {
        engine.send("time 6050\n" + move);
        EXPECT_EQ(engine.readAfter("BLACK CLOCK(engine): "), reading);
    }
}

TEST(XboardGame, EmptyingTheTablesDuringASearchLetsItGoOn) {
    XboardEngine engine("PONDER=true SHOWTHINKING=true");
    engine.send("level 0 0:30 0\ngo");
    // A line that starts with 5 comes from the fifth iteration, so the tables are emptied while a
    // search is under way. The same is done again below while pondering.
    engine.readThrough("\n5 ");
    engine.send("cleartrans");
    EXPECT_THAT(engine.readThrough("STATUS: PONDERING: "), HasSubstr("STATUS: Tables reset: OK\n"));
    const std::string reply = engine.readThrough("\n");
    engine.readThrough("\n5 ");
    // The reply read after the pondering status ends in a newline, which is cut off before it is
    // sent back as the opponent's move. It must still count as a hit after the reset.
    engine.send("cleartrans\n" + reply.substr(0, reply.size() - 1));
    EXPECT_THAT(engine.readThrough("\nmove "),
                ContainsRegex("Tables reset: OK\n(.|\n)*PONDER MOVE SELECTED"));
}

TEST(XboardClocks, ChargeEachMoveAndAddTheIncrementOnlyForAMove) {
    XboardEngine engine;
    // Sending force twice neither charges the clock nor adds the five seconds.
    EXPECT_THAT(engine.ask("level 0 0:10 5\nforce\nforce\nclocks"),
                EndsWith("STATUS: WHITE CLOCK(opp): 00:10 BLACK CLOCK(engine): 00:10\n"));

    // The move is given a third of a second.
    engine.send("new\ne4");
    // Ten seconds plus five, less a third, is 14.67, shown as 00:14. The force that follows must
    // not add the increment again.
    EXPECT_EQ(engine.readAfter("BLACK CLOCK(engine): "), "00:14");
    EXPECT_THAT(engine.ask("force\nclocks"), EndsWith(" BLACK CLOCK(engine): 00:14\n"));
}

TEST(XboardClocks, ATimeToldDuringASearchIsChargedOnlyWhatFollows) {
    XboardEngine engine("SHOWTHINKING=true");
    engine.send(endlessTime + "post\ne4");
    // A thinking line gives the centiseconds searched as its third word.
    for (int searched = 0; searched < 100;) {
        const auto words = tokenize(engine.readThrough("\n"));
        if (words.size() > 2) searched = parseDecimal(words[2]);
    }
    // At least one second has been searched by now. Charged from the start of the search, 20.5
    // seconds would fall below 19.5 and read 00:19; charged from here they still read 00:20.
    engine.send("time 2050\n?");
    EXPECT_EQ(engine.readAfter("BLACK CLOCK(engine): "), "00:20");
}

// The centiseconds of each thinking line, in the order written.
std::vector<int> thinkingTimes(const std::string& output) {
    std::vector<int> times;
    for (const std::string& line : tokenize(output, "\n")) {
        const auto words = tokenize(line, " \t");
        // Thinking lines have a tab after their leading figures. Lines without one, such as the
        // status lines, are passed over.
        if (line.find('\t') != std::string::npos && words.size() > 3)
            times.push_back(parseDecimal(words[2]));
    }
    return times;
}

// GoogleTest builds a new fixture for each test, so each has its own engine and no game or
// expected reply is carried over.
class Pondering : public testing::Test {
protected:
    // Has the engine move and ponder, and gives the reply that it expects. With no time it searches
    // one iteration, so that reply does not depend on the machine.
    std::string ponder(const std::string& setUp = "") {
        engine.send(setUp + "\ntime 0\ngo");
        // The pondering status is written before the move, so it has to be read first. Afterwards
        // the reader stands inside the move line.
        std::string expected = engine.readAfter("STATUS: PONDERING: ");
        engine.readThrough("move ");
        return expected;
    }

    XboardEngine engine{"PONDER=true SHOWTHINKING=true IDSTART=2"};
};

TEST_F(Pondering, AHitGoesOnWithHalfTheTime) {
    const std::string expected = ponder();
    EXPECT_THAT(engine.ask("hint"), HasSubstr("Hint: " + expected + "\n"));
    // The 120 centiseconds are 1200 ms, of which 13.3333 is a ninetieth. No USERMOVE line may
    // appear, because the search already running is kept.
    engine.send("time 120\notim 0\n" + expected);
    EXPECT_THAT(engine.readThrough("\nmove "),
                AllOf(HasSubstr("STATUS: PONDER MOVE SELECTED\n"), Not(HasSubstr("USERMOVE")),
                      HasSubstr("STATUS: ALLOCATED: 13.3333 MS\n")));
}

// The hit restarts the time limit alone: the time shown goes on from the start of pondering.
TEST_F(Pondering, AHitKeepsTheTimeThatTheSearchShows) {
    const std::string expected = ponder();
    // Long enough that a time counted again from the hit would show less when the move is due.
    std::string pondered;
    while (thinkingTimes(pondered).empty() || thinkingTimes(pondered).back() < 10)
        pondered += engine.readThrough("\n");
    engine.send("time 120\notim 0\n" + expected);
    const std::string afterHit = engine.readThrough("\nmove ");
    ASSERT_THAT(afterHit, HasSubstr("STATUS: PONDER MOVE SELECTED\n"));
    // Without a line from after the hit, the order check below would pass without having tested
    // anything.
    ASSERT_FALSE(thinkingTimes(afterHit).empty()) << afterHit;

    std::vector<int> times = thinkingTimes(pondered);
    std::ranges::copy(thinkingTimes(afterHit), std::back_inserter(times));
    EXPECT_TRUE(std::ranges::is_sorted(times)) << pondered << afterHit;
}

// The engine expects a queen on b1. The rook promotion goes between the same squares, so the piece
// must be compared too.
TEST_F(Pondering, AMissOrAnotherPromotionPieceStartsAfresh) {
    ASSERT_EQ(ponder("setboard 7k/8/8/8/8/7p/1p6/6K1 w - - 0 40"), "b1=Q");
    engine.send("b2b1r");
    EXPECT_THAT(engine.readThrough("\nmove "),
                AllOf(HasSubstr("USERMOVE PROCESSED"), Not(HasSubstr("PONDER MOVE SELECTED"))));
}

TEST_F(Pondering, AHitThatEndsTheGameGetsNoAnswer) {
    const std::string expected = ponder("setboard 7R/8/8/8/8/8/6kr/K7 w - - 0 40");
    EXPECT_THAT(engine.ask(expected), HasSubstr("1/2-1/2 {Insufficient material}\n"));
    // White is still to move, so the engine made no reply. The move number went from 40 to 41, and
    // the field before it is written as twice that.
    EXPECT_EQ(engine.ask("tofen"), "8/8/8/8/8/8/7k/K7 w - - 82 41\n");
}

TEST_F(Pondering, ABookMoveLeavesNothingToPonderOrToHint) {
    // The first ponder leaves an expected reply behind, which the book move in the next game must
    // clear. The hint is then an empty line.
    ponder();
    engine.send("new\nbkon\ne4");
    EXPECT_THAT(engine.readThrough("\nmove "), Not(HasSubstr("PONDERING")));
    engine.readThrough("\n\n");
    EXPECT_EQ(engine.ask("hint"), "\n");
}

TEST(XboardLog, HoldsEachGameOnceAndFromWhereItBegan) {
    XboardEngine engine;
    // The undone Nc3 must not be logged, and the second result must not log the game again. In the
    // next game d4 is played before setboard and belongs to no logged game, while new has put the
    // names, event and ratings back to their defaults.
    engine.ask("name Guest\nname \"Fairy-Max\" 5.0b\nname\nrating 2100 1900\nics "
               "host\nforce\ne4\ne5\nNc3\nundo\nNf3\n"
               "result 1-0 {Black resigns}\nresult 0-1\n"
               "new\nforce\nd4\nsetboard k7/8/8/8/8/8/7P/K7 b - - 3 "
               "30\nplayother\nforce\nKb8\nh4\nresult *");
    EXPECT_EQ(engine.directory.read("games.pgn"), R"([Event "host"]
[White "\"Fairy-Max\" 5.0b"]
[Black "Torvahollen"]
[Result "1-0"]
[WhiteElo "1900"]
[BlackElo "2100"]
[ECO "???"]

1. e4 e5 2. Nf3 1-0

[Event "LOCAL"]
[White "Torvahollen"]
[Black "???"]
[Result "*"]
[WhiteElo "0"]
[BlackElo "0"]
[ECO "???"]
[SetUp "1"]
[FEN "k7/8/8/8/8/8/7P/K7 b - - 0 30"]

30... Kb8 31. h4 *

)");
}

// The size limit stands in for a full disk: the long name does not fit, the next game does.
TEST(XboardLog, AGameThatDoesNotFitIsLeftOutWhole) {
    // The directory is declared before the process, so it is destroyed after it.
    const EngineDirectory directory("SHOWTHINKING=false USEBOOK=false TRANSSIZE=4");
    const std::string earlier = "[Event \"earlier\"]\n\n1-0\n\n";
    directory.write("games.pgn", earlier);
    // The shell sets the limit and then runs the engine under it, so the test program can still
    // write as much as it likes.
    Process engine("ulimit -f 1; " + engineCommand, directory.path());
    engine.send("xboard\nnew\nname " + std::string(1000, 'n') +
                "\nresult 1-0\nnew\nresult 0-1\nquit");
    EXPECT_EQ(occurrences(engine.readToEnd(), "Error: the game is not logged: cannot write "
                                              "games.pgn: File too large\n"),
              1);
    // The file is read once the engine's output has ended. It must hold no part of the game with
    // the long name, not even its first tags.
    EXPECT_EQ(directory.read("games.pgn"), earlier + R"([Event "LOCAL"]
[White "???"]
[Black "Torvahollen"]
[Result "0-1"]
[WhiteElo "0"]
[BlackElo "0"]
[ECO "???"]

0-1

)");
}

} // namespace
} // namespace torva
