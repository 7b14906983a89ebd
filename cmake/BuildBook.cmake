# Has the ENGINE turn the PGN file GAMES into the file BOOK, and fails on any bad move.

set(workshop ${BOOK}.work)
file(REMOVE_RECURSE ${workshop})
file(WRITE ${workshop}/torva.cfg "CONTROLLER=uci\n")
file(WRITE ${workshop}/commands "createbook games.pgn book 16\n")
file(COPY_FILE ${GAMES} ${workshop}/games.pgn)

# An engine that ends with a failure, as one built with the address sanitizer does on a leak, fails
# the build too.
execute_process(
    COMMAND ${ENGINE}
    WORKING_DIRECTORY ${workshop}
    INPUT_FILE ${workshop}/commands
    OUTPUT_VARIABLE transcript
    ERROR_VARIABLE complaints
    RESULT_VARIABLE exitCode)
if(NOT exitCode EQUAL 0 OR transcript MATCHES "ERROR: " OR NOT transcript MATCHES "BOOKMAKE: Done")
    message(FATAL_ERROR "No book could be built from ${GAMES}:\n${transcript}${complaints}")
endif()

file(RENAME ${workshop}/book ${BOOK})
file(REMOVE_RECURSE ${workshop})
