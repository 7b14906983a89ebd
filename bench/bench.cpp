// Measures the engine's speed. With a position (the number of one of the signature's, or a FEN) and
// a depth as arguments, it makes just that one search, which suits a profiler.

#include "book/book_file.h"
#include "notation/coordinates.h"
#include "support/chess.h"
#include "support/engine_process.h"
#include "support/signature.h"
#include "util/text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>

namespace torva {
namespace {

// The steady clock never jumps when the system's time is adjusted, so no interval comes out
// negative or skewed.
double secondsFor(const auto& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Calls measure once for each value and takes the middle after sorting, so a few slow outliers
// don't count: of 21 runs it is index 10, with ten values on either side. It needs at least one
// run, and an even count would give the upper of the two middle values.
double medianOf(int runs, const auto& measure) {
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void report(const std::string& figure, double value, const char* unit) {
    std::printf("%-56s %9.3f %s\n", figure.c_str(), value, unit);
    // Shows each figure as soon as it is known, even where stdout is a pipe and would be buffered.
    std::fflush(stdout);
}

// A tool that fails ends the benchmark, with the tool's own output in the message that main
// prints.
std::string outputOfTool(const std::string& command, const ScratchDirectory& directory) {
    const CommandResult result = runCommand(command, directory.path());
    if (result.exitCode != 0) throw std::runtime_error(command + " failed:\n" + result.output);
    return result.output;
}

// Divides the sum of the nodes by the sum of the seconds, so a long search weighs more than a
// short one, as it would not in a mean of the positions' speeds.
void measureSearchSpeed() {
    double nodes = 0;
    double seconds = 0;
    for (const auto& [fen, iterations] : loadSignature()) {
        // New tables for each position, made outside the timed part: entries left by an earlier
        // search could change the node count.
        SharedTables tables;
        const auto player = freshPlayer(tables);
        const Board board = boardFrom(fen);
        const SignatureLine& last = iterations.back();
        seconds += secondsFor([&] { searchToDepth(*player, board, last.depth); });
        // Another count than the signature's means that the search did other work, and its speed
        // could not be compared with earlier figures.
        if (player->progress().nodes != last.nodes)
            throw std::runtime_error("other nodes in " + fen);
        nodes += static_cast<double>(last.nodes);
    }
    report("search speed on the signature's positions", nodes / seconds / 1e6, "million nodes/s");
}

// Runs this same program under callgrind, as a single search in one position, once to the
// signature's last depth and once to depth 0. The difference drops the cost of start-up: 9 million
// less 1 million instructions over 4,000 nodes would give 2,000 for a node.
void measureInstructions() {
    constexpr int position = 3;
    const ScratchDirectory directory;
    // The tool runs in the scratch directory, where a relative path to this program would lead
    // nowhere.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const auto instructions = [&](int depth) {
        const std::string output = outputOfTool("valgrind --tool=callgrind '" + self + "' " +
                                                    toString(position) + " " + toString(depth),
                                                directory);
        const std::string label = "Collected :";
        // Cuts the output off after the label; stod skips the blanks and stops behind the first
        // number. Without the label, find gives npos and substr throws, so no wrong figure is
        // reported.
        return std::stod(output.substr(output.find(label)).substr(label.size()));
    };
    // Positions count from 1 on the command line, so the third is at index 2.
    const SignatureLine last = loadSignature()[position - 1].iterations.back();
    report("cost of a node in the third position",
           (instructions(last.depth) - instructions(0)) / static_cast<double>(last.nodes),
           "instructions");
}

double secondsToUciok(const std::string& overrides = "") {
    const EngineDirectory directory(overrides);
    return medianOf(21, [&] {
        // Declared outside the timed action, so that ending the process, when the optional is
        // destroyed, is not counted.
        std::optional<Process> engine;
        return secondsFor([&] {
            engine.emplace(engineCommand, directory.path());
            engine->send("uci");
            engine->readThrough("uciok");
        });
    });
}

void measureStartUp() {
    report("start to uciok", secondsToUciok() * 1000, "ms");
}

// Has the engine play one move on a clock, then splits its peak memory into the tables, whose
// sizes are worked out here, and the rest.
void measureMemory() {
    EngineProcess engine("USEBOOK=false");
    engine.send("uci\ngo wtime 60000 btime 60000");
    engine.readThrough("bestmove");

    constexpr double lookupTables = sizeof rookAttacks + sizeof bishopAttacks +
                                    sizeof rookMobility + sizeof bishopMobility +
                                    4 * sizeof(LineTable);
    SharedTables tables;
    const auto player = freshPlayer(tables);
    const double hashTables =
        player->option(Setting::TranspositionEntries) * double{sizeof(TranspositionEntry)} +
        player->option(Setting::EvalCacheEntries) * double{sizeof(EvalCacheEntry)} +
        player->option(Setting::PawnTransEntries) * double{sizeof(PawnHashEntry)};
    // The kernel gives VmHWM, the peak of resident memory, in units of 1024 bytes.
    const double peak = engine.status("VmHWM") * 1024.0;
    report("peak memory", peak / bytesPerMegabyte, "MB");
    report("  beyond the lookup and hash tables",
           (peak - lookupTables - hashTables) / bytesPerMegabyte, "MB");
}

void measureStopLatency(int hashMegabytes) {
    UciEngine engine("SHOWTHINKING=true TRANSSIZE=" + toString(hashMegabytes));
    const double seconds = medianOf(41, [&] {
        engine.send("go infinite");
        // Waits until the search is well under way, so that the time is that of stopping it and
        // not of starting it.
        engine.readThrough("info depth 8");
        return secondsFor([&] { engine.bestMove("stop"); });
    });
    report("stop to bestmove, Hash " + toString(hashMegabytes), seconds * 1000, "ms");
}

void measureLongPosition() {
    constexpr int plies = 600;
    // The fixed seed gives the same game in each run of the benchmark, so its figures can be
    // compared.
    RandomGenerator generator(1);
    // A random game may end before 600 plies, so games are drawn until one is long enough.
    std::vector<Move> game;
    while (game.size() < plies) game = randomGame(generator, plies);
    const std::string line = "position startpos moves" + coordinateList(game);

    UciEngine engine;
    const double seconds = medianOf(41, [&] { return secondsFor([&] { engine.ask(line); }); });
    report("position with 600 plies to readyok", seconds * 1000, "ms");
}

// Builds a book of 20 plies from random games and then starts engines with it. The order matters:
// the later figures use the many.book that the timed builds leave behind.
void measureBook(int games) {
    UciEngine engine;
    engine.directory.write("many.pgn", randomGamesPgn(games, 80));
    const double startUpPeak = engine.status("VmHWM") * 1024.0;
    const auto build = [&] {
        // Relies on the last line that createBook prints after a success; the time of a failed
        // build would mean nothing.
        if (!engine.ask("createbook many.pgn many.book 20").ends_with("Done.\n")) {
            throw std::runtime_error("no book was built");
        }
    };
    const auto extract = [&] {
        outputOfTool("pgn-extract -s -o /dev/null many.pgn", engine.directory);
    };
    report("book from " + toString(games) + " games",
           medianOf(3, [&] { return secondsFor(build); }), "s");
    // VmHWM never falls, so read after the three builds it holds the highest peak of them all, and
    // subtracting the earlier reading leaves what they added.
    report("  peak memory beyond start-up",
           (engine.status("VmHWM") * 1024.0 - startUpPeak) / bytesPerMegabyte, "MB");
    report("  pgn-extract reading the same file", medianOf(3, [&] { return secondsFor(extract); }),
           "s");

    // Then loaded at start-up, once for both players.
    const auto peakOfStartUp = [&](const std::string& book) {
        // A new process for each book, since the peak of one that had already loaded another would
        // hide the difference.
        EngineProcess started("BOOK=" + engine.directory.path(book));
        started.send("uci");
        started.readThrough("uciok");
        return started.status("VmHWM") * 1024.0;
    };
    // The baseline for the last figure: a start with an empty book costs all that the other start
    // does, apart from the book's positions.
    engine.directory.write("empty.book", encodeBook({}));
    const std::string book = engine.directory.path("many.book");
    report("  the book's file",
           static_cast<double>(std::filesystem::file_size(book)) / bytesPerMegabyte, "MB");
    // These engines start in a directory of their own, so the book is named by its path and not
    // just by its file name.
    report("  start to uciok with it", secondsToUciok("BOOK=" + book) * 1000, "ms");
    report("  peak memory of that start, beyond an empty book's",
           (peakOfStartUp("many.book") - peakOfStartUp("empty.book")) / bytesPerMegabyte, "MB");
}

// A measurement that throws ends the run there, but the figures already reported stay printed.
void runAll() {
    measureSearchSpeed();
    measureInstructions();
    measureStartUp();
    measureMemory();
    for (const int hashMegabytes : {64, 1024}) measureStopLatency(hashMegabytes);
    measureLongPosition();
    for (const int games : {10'000, 100'000}) measureBook(games);
}

struct SingleSearch {
    Board board;
    int depth = 0;
};

// Nothing for no arguments, which asks for every measurement; throws, with what it takes, at
// anything but that or a position and a depth.
std::optional<SingleSearch> readArguments(std::span<char* const> arguments) {
    const int positions = static_cast<int>(loadSignature().size());
    // Only builds the exception, so that each caller's throw shows where control leaves.
    const auto refuse = [&](const std::string& problem) {
        return std::invalid_argument(
            problem + "\nusage: torva_bench [POSITION DEPTH]\n  POSITION: 1 to " +
            toString(positions) + ", a position of the search's signature, or a FEN\n" +
            "  DEPTH: 0 to " + toString(maxPlies - 1) + " plies\n" +
            "  Without them, it makes every measurement.");
    };
    if (arguments.empty()) return std::nullopt;
    if (arguments.size() != 2) {
        throw refuse("takes two arguments or none, not " + toString(arguments.size()));
    }

    const std::string_view position = arguments[0];
    SingleSearch search;
    // A FEN has slashes between its ranks and a number has none, so "3" is taken as a position's
    // number. A FEN must come as one quoted argument, as its blanks would otherwise split it.
    if (position.find('/') != std::string_view::npos) {
        if (!search.board.setFromFen(position)) throw refuse("no FEN: " + printable(position));
    } else {
        const std::optional<int> number = parseExactDecimal(position);
        if (!number || *number < 1 || *number > positions) {
            throw refuse("no position " + printable(position));
        }
        search.board = boardFrom(loadSignature()[*number - 1].fen);
    }
    const std::optional<int> depth = parseExactDecimal(arguments[1]);
    // Depth 0 is allowed because measureInstructions asks for it as its baseline.
    if (!depth || *depth < 0 || *depth >= maxPlies) {
        throw refuse("no depth " + printable(arguments[1]));
    }
    search.depth = *depth;
    return search;
}

} // namespace
} // namespace torva

int main(int argc, char** argv) try {
    using namespace torva;
    // Comes before the arguments are read, since reading them may already set up a board.
    initEngineTables();
    if (const auto search = readArguments({argv + 1, argv + argc})) {
        SharedTables tables;
        const auto player = freshPlayer(tables);
        const SearchResult result = searchToDepth(*player, search->board, search->depth);
        // The cast makes the count fit %llu, whatever integer type holds it.
        std::printf("%s %llu\n", moveToCoordinate(result.move, search->board).c_str(),
                    static_cast<unsigned long long>(player->progress().nodes));
    } else {
        runAll();
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "torva_bench: %s\n", error.what());
    return 1;
}
