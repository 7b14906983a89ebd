#include "display/uci_display.h"

#include "display/formatting.h"
#include "notation/coordinates.h"
#include "platform/console.h"
#include "util/text.h"

namespace torva {
namespace {

// Before that, a speed says little and the root moves change too fast to read.
bool isPastFirstSecond(const SearchProgress& progress) {
    return progress.centiseconds >= 100;
}

std::string speedText(const SearchProgress& progress) {
    return toString(perSecond(progress.nodes, static_cast<double>(progress.centiseconds) / 100));
}

std::string millisecondsText(const SearchProgress& progress) {
    return toString(progress.centiseconds * 10);
}

// UCI counts a mate in moves, and negative for the side that suffers it.
std::string scoreText(Score score) {
    if (!score.matePlies) return "cp " + toString(score.value);
    return "mate " + toString(movesToMate(score));
}

std::string variationText(Board board, const PrincipalVariation& pv) {
    std::string text;
    for (const Move move : pv.moves) {
        text += moveToCoordinate(move, board) + " ";
        board.makeMove(move);
    }
    return text;
}

} // namespace

void UCIDisplayManager::printCurrentMove(const SearchProgress& progress, const RootMove& current,
                                         const Board& board) {
    if (!isPastFirstSecond(progress)) return;
    writeStdout("info currmove " + moveToCoordinate(current.move, board) + " currmovenumber " +
                toString(current.moveNumber) + " depth " + toString(progress.depth) +
                " seldepth 40\n\n");
    writeStdout("info nodes " + toString(progress.nodes) + "\n");
    writeStdout("info nps " + speedText(progress) + "\n");
}

void UCIDisplayManager::printThinking(const SearchProgress& progress, Score score,
                                      const Board& board, const PrincipalVariation& pv,
                                      bool /*iterationDone*/) {
    if (isPastFirstSecond(progress)) writeStdout("info nps " + speedText(progress) + "\n");
    writeStdout("info depth " + toString(progress.depth) + " score " + scoreText(score) + " time " +
                millisecondsText(progress) + " nodes " + toString(progress.nodes) + " pv " +
                variationText(board, pv) + "\n");
}

// A UCI interface takes free text only as an info string. The line after it is the one that a
// client reads as the move's thinking: no ply searched, the evaluation, and the move as the
// variation.
void UCIDisplayManager::printBookMove(const Board& board, Move move, Score score,
                                      std::string_view candidates) {
    writeStdout("info string " + std::string(candidates) + "\n");
    writeStdout("info depth 0 score " + scoreText(score) + " pv " + moveToCoordinate(move, board) +
                "\n");
}

void UCIDisplayManager::printNodeInfo(const SearchProgress& progress) {
    const std::string nodes = "info nodes " + toString(progress.nodes);
    writeStdout(nodes + " nps " + speedText(progress) + " depth " + toString(progress.depth) +
                " seldepth 40\n");
    writeStdout(nodes + " time " + millisecondsText(progress) + "\n");
}

} // namespace torva
