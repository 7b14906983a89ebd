/*
 * Prints the board and its key, then the table's entry for that key, with both signatures for
 * comparison. The board and key appear even if there is no entry.
 */
#include "diag/diagnostics.h"
#include "notation/san.h"
#include "platform/console.h"
#include "util/text.h"

namespace torva {
namespace {

// The high half and then the low half, each as a signed number.
std::string keyText(Key key) {
    // Nothing separates the halves: a high half of 1 and a low half of all ones give 1-1.
    return toString(static_cast<std::int32_t>(key >> 32)) +
           toString(static_cast<std::int32_t>(key));
}

} // namespace

void printTableEntry(const Board& board, std::string_view placement,
                     const TranspositionTable& table) {
    const Key key = board.zobristKey;
    // Only the low half of the key, unsigned here but signed in the signatures below.
    writeStdout(board.toDiagram() + "\nZOBRIST: " + toString(static_cast<std::uint32_t>(key)) +
                "\n");

    const auto entry = table.find(key);
    if (!entry) return writeStdout("No such entry!\n");

    // Worked out from the key alone, not from where find met the entry.
    const std::size_t slot = table.homeSlot(key);
    const auto address = reinterpret_cast<std::uintptr_t>(table.address(slot));
    const auto line = [](const char* label, const std::string& value) {
        return label + value + "\n";
    };
    writeStdout(line("Slot: ", toString(slot)) + line("Slot Address: ", toString(address)) +
                line("Position: ", std::string(placement)) +
                line("Board Signature: ", keyText(key)) +
                line("Table Signature: ", keyText(entry->key)) +
                line("Move: ", moveToSanOrNone(entry->move, board)) +
                line("Check: ", toString(entry->inCheck)));
}

} // namespace torva
