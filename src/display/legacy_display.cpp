/*
 * Turns search results into lines of text for an xboard interface and writes them to standard
 * output. printThinking puts its figures and the variation on one line, with the score converted
 * by protocolScore, while the early-abort and book lines come ready made from the formatting
 * helpers. The class adds no state of its own.
 */
#include "display/legacy_display.h"

#include "display/formatting.h"
#include "platform/console.h"
#include "util/text.h"

namespace torva {
namespace {

// The protocol gives a mate in N moves as 100000 + N, and one suffered in N moves as -100000 - N.
int protocolScore(Score score) {
    constexpr int mateBase = 100'000;
    if (!score.matePlies) return score.value;
    const int moves = movesToMate(score);
    // The count is already negative for the side that is mated, so 3 gives 100003 and -3 gives -3
    // - 100000 = -100003.
    return score.value > 0 ? mateBase + moves : moves - mateBase;
}

} // namespace

void LegacyDisplayManager::printStart(double milliseconds) {
    printAllocation(milliseconds);
}

void LegacyDisplayManager::printThinking(const SearchProgress& progress, Score score,
                                         const Board& board, const PrincipalVariation& pv,
                                         bool /*iterationDone*/) {
    // The tab parts the figures from the variation. Its pieces are joined with nothing between
    // them, so any space must come with the pieces.
    writeStdout(toString(progress.depth) + " " + toString(protocolScore(score)) + " " +
                toString(progress.centiseconds) + " " + toString(progress.nodes) + "\t" +
                join(variationPieces(board, pv), "") + "\n");
}

void LegacyDisplayManager::printStatistics(const SearchStatistics& stats) {
    writeStdout("Nodes: " + toString(stats.allNodes()) + " QNodes: " + toString(stats.qnodes) +
                " NPS: " + toString(perSecond(stats.allNodes(), stats.elapsed)) + "\n");
    writeStdout("TTHits: " + toString(stats.ttHits) +
                " H/N: " + toString(percentage(stats.ttHits, stats.nodes)) +
                "% PawnTT: " + toString(stats.pwHits) +
                " P/E: " + toString(percentage(stats.pwHits, stats.qnodes)) + "%\n");
}

void LegacyDisplayManager::printEarlyAbort(int depth) {
    writeStdout(earlyAbortLine(depth));
}

void LegacyDisplayManager::printBookMove(const Board& /*board*/, Move /*move*/, Score /*score*/,
                                         std::string_view candidates) {
    writeStdout(bookMoveLine(candidates));
}

} // namespace torva
