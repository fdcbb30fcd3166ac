#pragma once

#include "Engine.h"
#include "LiteralBoard.h"

#include <vector>

// The computer players read literally, as the reference the engine is
// checked against: every move is imagined on a literal board with
// DoMove(apply), the cells are copied before and given back after, and the
// greedy answer walks every ball. Ties draw from rand() wherever the literal
// reading draws.
int RefBestTarget(TLiteralBoard& board, TCellAddr& cell, TCellState side);
int RefBestPiece(TLiteralBoard& board, TCellAddr& cell, TCellState side);

// A chosen move with its gain or search value; not found when the side
// cannot move.
struct TRefMove {
    bool Found = false;
    TCellAddr From;
    TCellAddr To;
    int Value = 0;
};
// The outermost table goes to entries when given.
TRefMove RefSearch(TLiteralBoard& board, TCellState side, int depth, std::vector<TEntry>* entries = nullptr);

// The choice of a computer turn: level 1 RefBestPiece, then RefBestTarget
// from that ball; levels 2 and 3 RefSearch with depth 1 or 2, whose table
// goes to entries when given (cleared at level 1).
TRefMove RefDecide(TLiteralBoard& board, TCellState side, int level, std::vector<TEntry>* entries = nullptr);
