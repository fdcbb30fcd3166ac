#pragma once

#include "CellState.h"
#include "Position.h"

#include <array>
#include <cstdint>

// Hash keys of positions: one random key per cell and state (red, blue,
// empty; a knocked-out cell has none) and one for blue to move, XORed
// together, so a move updates the key by its few changed cells.
struct TZobristKeys {
    std::array<std::array<std::uint64_t, 128>, 3> Cell;  // by cell state, then bit
    std::uint64_t BlueToMove;

    static const TZobristKeys& Get();
    std::uint64_t Of(const TPosition& p, TCellState toMove) const;
};
