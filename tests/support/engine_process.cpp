/*
 * Runs the engine in a fresh directory and keeps step with it through a sync command. ask() sends
 * it behind the caller's lines and reads up to its known reply, which is cut off the result.
 * UciEngine has to change that pair before its first ask().
 */
#include "support/engine_process.h"

#include "util/text.h"

#include <unistd.h>

namespace torva {
namespace {

const std::string quietSettings = "SHOWTHINKING=false USEBOOK=false TRANSSIZE=4 EVALCACHESIZE=1 ";

} // namespace

std::string modeBoundEngineCommand() {
    if (geteuid() != 0) return boundedEngineCommand;
    // On exec, root regains what its inheritable or bounding set holds, so both capabilities must
    // leave both sets.
    constexpr const char* passBy = "-dac_override,-dac_read_search";
    return std::string("exec timeout 60 setpriv --inh-caps=") + passBy +
           " --bounding-set=" + passBy + " '" TORVA_ENGINE "'";
}

EngineDirectory::EngineDirectory(const std::string& overrides) {
    write("torva.book", readFile(TORVA_BOOK));
    // The overrides stand last, one to a line, because a later KEY=VALUE replaces an earlier one.
    write("torva.cfg",
          readFile(TORVA_SOURCE_DIR "/data/torva.cfg") + join(tokenize(overrides), "\n"));
}

std::string EngineProcess::ask(const std::string& lines) {
    send(lines + "\n" + syncCommand);
    const std::string reply = readThrough(syncReply);
    return reply.substr(0, reply.size() - syncReply.size());
}

UciEngine::UciEngine(const std::string& overrides) : EngineProcess(quietSettings + overrides) {
    syncCommand = "isready";
    syncReply = "readyok\n";
    ask("uci");
}

std::string UciEngine::bestMove(const std::string& lines) {
    send(lines);
    return readAfter("bestmove ");
}

XboardEngine::XboardEngine(const std::string& overrides)
    : EngineProcess(quietSettings + overrides) {
    // A second for the whole game: a move then takes some 17 milliseconds.
    ask("xboard\nlevel 0 0:01 0");
}

std::string XboardEngine::awaitMove() {
    // This already takes the end of the move's line, so the read below goes through one more line
    // end.
    std::string move = readAfter("\nmove ");
    readThrough("\n");
    return move;
}

} // namespace torva
