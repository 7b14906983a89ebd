/*
 * Prints the list of commands for "help", which the engine answers itself, so the text is the same
 * whichever controller is current. It is a fixed text that nothing ties to the code handling the
 * commands, so a change there has to be repeated here by hand.
 */
#include "app/engine.h"
#include "platform/console.h"

namespace torva {

void Engine::printHelp() {
    // In a raw string the line breaks and blanks are printed as they stand, so the text must not
    // be indented with the code. The break after the opening parenthesis gives an empty first
    // line. A closing parenthesis directly before a double quote would end the string.
    writeStdout(R"(
Torvahollen Help
------------------

new: Reset the game
<SAN>: Make a move
clocks: Display time remaining
level: Set the game time (see Winboard docs for usage)
go: Force Torvahollen to move in the current position
analyze: Let Torvahollen assess the current position until explicitly stopped
force: Put Torvahollen into force mode, enabling the user to move pieces without the engine making a move
playother: Leave force mode and set the engine to play the opposite color
exit: Leave analysis mode
.: Get current info about Torvahollen's thinking in analysis mode
hint: Ask Torvahollen for a hint
bk: Get Torvahollen's book knowledge on current position
bkoff: Turn the book off
bkon: Turn the book on (default)
hard: Turn pondering on (Torvahollen will think during opponent move)
easy: Turn pondering off
setboard <FEN>: Set the current position with an FEN formatted string
tofen: Get the FEN string for the current position
post: Turn Torvahollen verbose thinking on
nopost: Turn off the verbose thinking
show: Display the current position
eval: Get Torvahollen's quick take on the position
sd <INT>: Set the maximum search depth Torvahollen should look
genmoves: List the legal moves for the current position
load <FILE>: Load a PGN file
playloaded <INDEX>: Play back the INDEX game from the most recently loaded PGN file
createbook <PGN file> <book file> <ply>: Create a book from the specified file to the specified depth
version: Display engine version
quit: Exit Torvahollen

)");
}

} // namespace torva
