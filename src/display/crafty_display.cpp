/*
 * Prints the search as a console table, with depth, time, score and variation at fixed columns.
 * Fail-highs, current moves and new lines all go through reportRow, which keeps them aligned under
 * the titles. The move being searched is passed to showTransientRow, while the other rows are
 * written by writeStdout. Statistics are printed as counts with their shares.
 */
#include "display/crafty_display.h"

#include "display/formatting.h"
#include "notation/san.h"
#include "platform/console.h"
#include "util/text.h"

#include <cstdio>

namespace torva {
namespace {

// Columns count from 0. The depth's title covers 3 to 9, and a depth such as 12-> covers 5 to 8.
constexpr std::size_t depthTitleColumn = 3;
constexpr std::size_t depthColumn = 5;
constexpr std::size_t timeColumn = 12;
constexpr std::size_t scoreColumn = 20;
constexpr std::size_t variationColumn = 30;
// Together with the 30 columns before it, this makes a line of 80 characters.
constexpr std::size_t variationWidth = 50;

struct Cell {
    std::size_t column;
    std::string text;
};

std::string row(std::initializer_list<Cell> cells) {
    std::string line;
    for (const auto& [column, text] : cells) {
        // Cells must come in ascending columns, since resize cuts as well as pads. A time of
        // 1234567.89 starts at 12 and would reach past 20, so it is left as 1234567. before the
        // score.
        line.resize(column, ' ');
        line += text;
    }
    return line;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the column;
    // such a text is returned whole.
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

std::string twoDecimals(std::int64_t hundredths) {
    // The lowest 64-bit value takes 21 characters, so the buffer holds any result with its closing
    // null.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", static_cast<double>(hundredths) / 100);
    return text.data();
}

std::string reportRow(const SearchProgress& progress, bool iterationDone, const std::string& score,
                      const std::string& variation) {
    const std::string depth = rightAligned(toString(progress.depth), 2);
    // The arrow tells a finished depth from a running one: 7-> against 7.
    return row({{depthColumn, iterationDone ? depth + "->" : depth},
                {timeColumn, rightAligned(twoDecimals(progress.centiseconds), 5)},
                {scoreColumn, score},
                {variationColumn, variation}});
}

// Only the side to move's mates are shown as such.
std::string scoreCell(Score score) {
    // The number stays in plies, so a mate 5 plies away shows as (mate5).
    if (score.matePlies && score.value > 0) return "(mate" + toString(*score.matePlies) + ")";
    return "(" + twoDecimals(score.value) + ")";
}

// Continuation lines are indented to the variation's column.
std::string wrappedVariation(Words pieces) {
    std::string text;
    std::size_t lineLength = 0;
    for (const std::string& piece : pieces) {
        // Breaks before the piece that would pass the width, so no piece is split: after 47
        // characters, one of 4 opens a new line. The indent is not counted in lineLength.
        if (lineLength + piece.size() > variationWidth) {
            text.append("\n").append(variationColumn, ' ');
            lineLength = 0;
        }
        text += piece;
        lineLength += piece.size();
    }
    return text;
}

// Cutting would drop the exponent of a tiny value and show its digits as a large one.
std::string cutPercentage(double percent, std::size_t width) {
    // Digits are cut, not rounded: 12.39 at width 4 becomes 12.3.
    const std::string text = toString(percent);
    return text.find("e-") == std::string::npos ? text.substr(0, width) : "0";
}

// Such as "123 (12.3", which the caller closes.
std::string countWithShare(std::uint64_t count, std::uint64_t whole, std::size_t width) {
    return toString(count) + " (" + cutPercentage(percentage(count, whole), width);
}

} // namespace

void CraftyDisplayManager::printStart(double milliseconds) {
    printAllocation(milliseconds);
    printHeader();
}

void CraftyDisplayManager::printHeader() {
    writeStdout("\n" + row({{depthTitleColumn, "(Depth)"},
                            {timeColumn, "(Time)"},
                            {scoreColumn, "(Score)"},
                            {variationColumn, "(Variation)\n"}}));
}

void CraftyDisplayManager::printFailHigh(const SearchProgress& progress, const Board& board,
                                         const PrincipalVariation& pv) {
    // A copy without the table mark, because variationPieces would put <TT> between the last move
    // and the exclamation marks.
    PrincipalVariation unmarked = pv;
    unmarked.fromTable = false;
    std::string variation = join(variationPieces(board, unmarked), "");
    // The exclamation marks take the place of the last character. An empty variation has none to
    // give, and pop_back on an empty string is undefined.
    if (!variation.empty()) variation.pop_back();
    writeStdout(reportRow(progress, true, "++", variation + "!!\n"));
}

void CraftyDisplayManager::printCurrentMove(const SearchProgress& progress, const RootMove& current,
                                            const Board& board) {
    // A negative moveCount stands for an unknown total: the third move then shows as 3/? instead
    // of 3/35.
    const std::string count = rightAligned(toString(current.moveNumber), 2) + "/" +
                              (current.moveCount < 0 ? "?" : toString(current.moveCount));
    showTransientRow(reportRow(progress, false, count, moveToSan(current.move, board)));
}

void CraftyDisplayManager::printThinking(const SearchProgress& progress, Score score,
                                         const Board& board, const PrincipalVariation& pv,
                                         bool iterationDone) {
    const std::string variation = wrappedVariation(variationPieces(board, pv));
    writeStdout(reportRow(progress, iterationDone, scoreCell(score), variation + "\n"));
}

void CraftyDisplayManager::printStatistics(const SearchStatistics& stats) {
    // Closes the parenthesis that countWithShare leaves open: 25 of 200 nodes give 25 (12.5%).
    // With no nodes the share is 0.
    const auto ofNodes = [&](std::uint64_t count, std::size_t width) {
        return countWithShare(count, stats.nodes, width) + "%)";
    };
    writeStdout("\nTNodes: " + toString(stats.allNodes()) + " Nodes: " + toString(stats.nodes) +
                " QNodes: " + toString(stats.qnodes) + " PEvals: " + toString(stats.pevals) +
                " NPS: " + toString(perSecond(stats.allNodes(), stats.elapsed)) + "\n");
    // ttDens is a fraction, so 0.5 is shown as 50%.
    writeStdout("TTHits: " + ofNodes(stats.ttHits, 4) + " TTCut: " + ofNodes(stats.ttCut, 4) +
                " TTRep: " + toString(stats.ttRep) +
                " TTDens: " + cutPercentage(stats.ttDens * 100, 4) + "%\n");
    // EvHits is a share of the quiescence nodes and PwHits one of the pawn evaluations, unlike the
    // shares of nodes around them.
    writeStdout("TTMov: " + ofNodes(stats.ttMov, 4) +
                " EvHits: " + countWithShare(stats.evHits, stats.qnodes, 5) +
                "%) PwHits: " + countWithShare(stats.pwHits, stats.pevals, 5) + ")%\n");
    writeStdout("NullCut: " + ofNodes(stats.nullCut, 5) + " FailHigh: " +
                ofNodes(stats.failHigh, 5) + " FailLow: " + ofNodes(stats.failLow, 5) + "\n");
    writeStdout("Draws: " + ofNodes(stats.draws, 5) + " TBHit: " + ofNodes(stats.tbHit, 5) +
                " TBProbe: " + ofNodes(stats.tbProbe, 5) + "\n\n");
}

void CraftyDisplayManager::printEarlyAbort(int depth) {
    writeStdout(earlyAbortLine(depth));
}

void CraftyDisplayManager::printBookMove(const Board& /*board*/, Move /*move*/, Score /*score*/,
                                         std::string_view candidates) {
    writeStdout(bookMoveLine(candidates));
}

} // namespace torva
