#pragma once

#include "CellState.h"
#include "MoveGen.h"
#include "Position.h"

#include <cstdint>
#include <vector>

// The number of move sequences of length depth from p with side to move,
// clones counted once per target and jumps once per source and target. A
// side without a move ends the game: nothing is counted below it.
std::uint64_t Perft(const TPosition& p, TCellState side, int depth);

struct TPerftShare {
    TMove Move;
    std::uint64_t Count = 0;
};
// Perft's count under each first move, in GenerateMoves order.
std::vector<TPerftShare> PerftDivide(const TPosition& p, TCellState side, int depth);
