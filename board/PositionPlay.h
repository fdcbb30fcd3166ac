#pragma once

#include "CellState.h"
#include "MoveEffect.h"
#include "Position.h"

#include <array>

// The rules on a compact position, for whole games played without a board
// to show them on.

// A ball of the default layout.
struct TStartBall {
    TCellAddr Cell;
    TCellState Side;
};
// The default layout: a ball in each of the six corners, red and blue in turn.
std::array<TStartBall, 6> StartingBalls(int size);
// The default layout on an otherwise empty board.
TPosition StartingPosition(int size);

// Side's ball at from goes to the empty cell to, as a clone when the cells
// are adjacent; the opposing balls next to to turn to side. Returns them.
TCellSet ApplyMove(TPosition& p, TCellState side, TCellAddr from, TCellAddr to);