/*
 * Carries out the createbook command: it runs the builder on the calling thread and prints its
 * stages, the faults in the games and, at the end, either its errors or that it is done.
 */
#include "app/engine.h"
#include "book/book_builder.h"
#include "platform/console.h"
#include "protocol/pgn_faults.h"
#include "util/text.h"

namespace torva {

void Engine::createBook(const std::string& pgnPath, const std::string& bookPath, int plyLimit) {
    BookBuilder builder;
    builder.reportStage = [](BookStage stage) {
        switch (stage) {
        case BookStage::LoadingGames: return writeStdout("BOOKMAKE: Loading Game File\n");
        case BookStage::CreatingBook: return writeStdout("BOOKMAKE: Creating Book\n");
        case BookStage::Committing: return writeStdout("BOOKMAKE: Committing book to disk\n");
        }
    };
    builder.reportFault = printPgnFault;
    const std::vector<std::string> failure = builder.buildBook(pgnPath, bookPath, plyLimit);
    // An empty list means success, so "Done." is printed only then; the benchmark looks for it at
    // the end of the output.
    for (const std::string& line : failure)
        writeStdout("BOOKMAKE: Error: " + printable(line) + "\n");
    if (failure.empty()) writeStdout("BOOKMAKE: Done.\n");
}

} // namespace torva
