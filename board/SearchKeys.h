#pragma once

#include "MoveEffect.h"
#include "MoveGen.h"
#include "Zobrist.h"

#include <cstdint>

// The key after side's move: the move names the cells, its effect says
// which of them changed.
inline std::uint64_t KeyAfter(std::uint64_t key, TCellState side, TMove move, const TMoveEffect& effect) {
    const TZobristKeys& z = TZobristKeys::Get();
    key ^= z.BlueToMove ^ z.Cell[csEmpty][move.To] ^ z.Cell[side][move.To];
    if (effect.Source.Any()) key ^= z.Cell[side][move.From] ^ z.Cell[csEmpty][move.From];
    for (int b : effect.Captured) key ^= z.Cell[csRed][b] ^ z.Cell[csBlue][b];
    return key;
}
