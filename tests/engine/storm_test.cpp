// Seeded storms of commands, sensible and not, that arrive whatever the engine is doing.

#include "support/chess.h"
#include "support/engine_process.h"
#include "support/matchers.h"
#include "util/text.h"

namespace torva {
namespace {

constexpr int stormLength = 4000;

// The numbers reach both ends of a 32-bit integer and go past them with 99999999999; the last
// words are no numbers at all.
const std::vector<std::string> numbers =
    tokenize("0 1 2 3 7 40 300 -1 -2147483648 2147483647 99999999999 0:01 : x true false");

// Sound positions stand beside broken ones: castling rights without rooks, a counter at the 32-bit
// limit, a board without kings, and one with only three ranks.
const std::vector<std::string> fens{
    startFen,
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "6nr/5Ppk/6pp/8/8/8/8/K7 w - - 0 40",
    "k7/2Q5/8/8/8/8/8/K7 b - -",
    "7k/8/8/8/8/8/8/K7 w KQkq e3 0 2147483647",
    "8/8/8/8/8/8/8/8 w - -",
    "QQQQQQQQ/9/k w",
};

// All draws come from one seeded generator, so the UCI storm is the same line for line whenever
// its seed is the same. The XBoard storm also depends on the replies, since a hint saves it a
// draw.
class Storm : public testing::TestWithParam<int> {
protected:
    // The choices must not be empty, as the modulo would divide by zero. The result refers into
    // the caller's vector, so a temporary list has to be used within the same expression.
    const std::string& anyOf(const std::vector<std::string>& choices) {
        return choices[generator.next() % choices.size()];
    }

    bool oneIn(int chances) { return generator.next() % chances == 0; }

    // In a pattern, # stands for a number and @ for a FEN. Now and then the line is damaged.
    std::string lineFrom(const std::vector<std::string>& patterns) {
        std::string line;
        for (const char symbol : anyOf(patterns)) {
            line += symbol == '#'   ? anyOf(numbers)
                    : symbol == '@' ? anyOf(fens)
                                    : std::string{symbol};
        }
        // The place lies inside the line, so a cut takes at least one character and at place 0
        // leaves an empty line. If both kinds of damage strike, the cut removes the changed
        // character too.
        const std::size_t place = generator.next() % line.size();
        if (oneIn(20)) line[place] = anyOf({" ", "\t", "\r", "\"", "\xFF", "%"})[0];
        if (oneIn(20)) line.resize(place);
        return line;
    }

    RandomGenerator generator{static_cast<std::uint32_t>(GetParam())};
};

TEST_P(Storm, OfXboardCommands) {
    const auto patterns = tokenize(
        "new,xboard,hard,hard,easy,go,go,go,result #,time #,otim #,computer,name #,ics #,protover,"
        "force,level # # #,hint,bk,rating # #,post,nopost,load games.pgn,playloaded "
        "-1,clocks,tofen,"
        "setboard @,eval,eval,genmoves,analyze,.,exit,bkon,bkoff,sd #,show,gencapmoves,undo,remove,"
        "playother,?,?,?,config,___move #,ttlookup @,see e4,gennoncap,cleartrans,help,version,O-O,"
        "createbook games.pgn storm.book #",
        ",");
    XboardEngine engine("TRANSSIZE=1 PTRANSSIZE=1 PONDER=true IDSTART=2");
    for (int step = 0; step < stormLength; ++step) {
        engine.send(lineFrom(patterns));
        if (!oneIn(3)) continue;

        // A move that is legal, or the one expected, unless the engine is about to move itself.
        engine.send("hint\ngenmoves");
        const std::string before = engine.readThrough("N: ");
        // The count is split off as a token as well: "10 {h3,h4}" gives 10, h3 and h4. The list is
        // thus never empty, even when there is no legal move.
        const auto moves = tokenize(engine.readThrough("}"), " {,}");
        const std::size_t hint = before.rfind("Hint: ");
        if (hint != std::string::npos) {
            engine.send(tokenize(before.substr(hint), " \n")[1]);
        } else {
            engine.send(anyOf(moves));
        }
    }

    // Whatever state the storm has left behind, a new game must still bring a legal reply to e4.
    engine.ask("new\nlevel 0 0:01 0");
    engine.send("e4");
    EXPECT_NO_THROW(boardAfter("e4 " + engine.awaitMove()));
}

TEST_P(Storm, OfUciCommands) {
    const auto patterns = tokenize(
        "uci,ucinewgame,stop,stop,ponderhit,ponderhit,go,go infinite,go ponder wtime # btime #,"
        "go wtime # btime # winc # binc # movestogo #,go movetime #,position startpos,position fen "
        "@,"
        "position fen @ moves e1g1 e8c8,position startpos moves e2e4 e7e5 #,"
        "setoption name Clear Hash,setoption name Hash value 1,setoption name Ponder value #,"
        "setoption name EvaluationCacheSize value 0,setoption name OwnBook value #,"
        "setoption name BookFile value #,setoption name BookFile value torva.book,"
        "setoption name NullDepth value #,setoption name Contempt value #,"
        "setoption name AspirationWindow value #,setoption name LazyEvaluationSelectivity value #",
        ",");
    UciEngine engine("TRANSSIZE=1 PTRANSSIZE=1 SHOWTHINKING=true");
    int searches = 0;
    std::string transcript;
    for (int step = 0; step < stormLength; ++step) {
        const std::string line = lineFrom(patterns);
        // The line is counted as it is sent, after the damage: "go infinite" cut to "go" is still
        // a search, cut to "g" it is none.
        if (line == "go" || line == "go\r" || line.starts_with("go ")) ++searches;
        engine.send(line);
        // Output that has been read does not come again, so each reply must join the transcript or
        // its bestmove would be missing from the count.
        if (oneIn(3)) transcript += engine.ask("");
    }

    // A new position ends a search that is still running, so that its bestmove is counted too.
    transcript += engine.ask("position startpos moves e2e4");
    EXPECT_EQ(occurrences(transcript, "bestmove "), searches);
    // The storm may have switched Ponder on, and only the first four characters are the move
    // itself.
    EXPECT_NO_THROW(boardAfter("e4 " + engine.bestMove("go wtime 100 btime 100").substr(0, 4)));
}

INSTANTIATE_TEST_SUITE_P(Seeded, Storm, testing::Values(1, 2, 3));

} // namespace
} // namespace torva
