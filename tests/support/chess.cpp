/*
 * Turns chess text into boards and moves for tests, and back into text. Each word of a line is
 * read against the board that the words before it have led to, so a line is replayed while it is
 * parsed. Text that cannot be read ends in std::invalid_argument, not in an empty result.
 */
#include "support/chess.h"

#include "notation/coordinates.h"
#include "notation/san.h"
#include "pgn/game_record.h"
#include "util/text.h"

#include <stdexcept>

namespace torva {

Board boardFrom(std::string_view fen) {
    Board board;
    if (!board.setFromFen(fen)) throw std::invalid_argument("no FEN: " + std::string(fen));
    return board;
}

Move moveFrom(std::string_view sanOrCoordinates, const Board& board) {
    // Coordinates are tried first, then SAN. What a reader gives counts only if it is legal on
    // this board; otherwise the next one has its turn.
    for (const auto read : {parseCoordinateMove, resolveSan}) {
        const Move move = read(sanOrCoordinates, board);
        if (board.isLegal(move)) return move;
    }
    throw std::invalid_argument(std::string(sanOrCoordinates) + " is no move in " + board.toFen());
}

std::vector<Move> movesFrom(std::string_view line, Board board) {
    std::vector<Move> moves;
    for (const std::string& word : tokenize(line)) {
        moves.push_back(moveFrom(word, board));
        board.makeMove(moves.back());
    }
    return moves;
}

Board boardAfter(std::string_view line, Board board) {
    // movesFrom works on a copy and leaves this board where it was, so the moves are played here a
    // second time.
    for (const Move move : movesFrom(line, board)) board.makeMove(move);
    return board;
}

std::vector<Move> randomGame(RandomGenerator& generator, int plies) {
    std::vector<Move> game;
    Board board = Board::initialPosition();
    for (; plies > 0; --plies) {
        const MoveList moves = board.legalMoves();
        if (moves.empty()) break;
        game.push_back(moves[generator.next() % moves.size()]);
        board.makeMove(game.back());
    }
    return game;
}

std::string randomGamesPgn(int count, int plies) {
    RandomGenerator generator(1);
    GameRecord game;
    game.result = unfinishedResult;
    std::string pgn;
    for (int i = 0; i < count; ++i) {
        game.moves = randomGame(generator, plies);
        pgn += game.toPgn();
    }
    return pgn;
}

std::string coordinateList(const std::vector<Move>& moves) {
    std::string text;
    Board board = Board::initialPosition();
    for (const Move move : moves) {
        text += " " + moveToCoordinate(move, board);
        board.makeMove(move);
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, Move move) {
    // The stream would stay in hex for later numbers without std::dec.
    return stream << "0x" << std::hex << move.word() << std::dec;
}

std::ostream& operator<<(std::ostream& stream, const Board& board) {
    return stream << board.toFen();
}

} // namespace torva
