/*
 * Draws the random keys for positions from one generator with a fixed seed, so each run gets the
 * same keys. The keys take their draws in sequence: adding, dropping or moving one changes those
 * after it.
 */
#include "board/zobrist.h"

#include "util/random.h"

#include <span>

namespace torva {

ByKind<ByColour<BySquare<Key>>> pieceKeys;
std::array<Key, squareCount + 1> enPassantKeys;
ByColour<Key> sideKeys;
ByColour<ByWing<Key>> castlingKeys;

namespace {

constexpr std::uint32_t keySeed = 125;

Key randomKey64(RandomGenerator& generator) {
    constexpr int bitsPerDraw = 15;
    Key key = 0;
    // Five draws, at shifts 0, 15, 30, 45 and 60, make one key; only the low 4 bits of the last
    // fit.
    for (int shift = 0; shift < 64; shift += bitsPerDraw) {
        key ^= static_cast<Key>(generator.next()) << shift;
    }
    return key;
}

} // namespace

void initZobristKeys() {
    RandomGenerator generator(keySeed);
    const auto draw = [&](std::span<Key> keys) {
        for (Key& key : keys) key = randomKey64(generator);
    };

    for (const PieceKind kind : allKinds) {
        for (const Colour colour : allColours) draw(pieceKeys[kind][colour]);
    }
    draw(enPassantKeys);
    draw(sideKeys);
    for (const Colour colour : allColours) draw(castlingKeys[colour]);
}

} // namespace torva
