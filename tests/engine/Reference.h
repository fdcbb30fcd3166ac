#pragma once

#include "Doska.h"
#include "Engine.h"

#include <vector>

// The computer players read literally, as the reference the engine is
// checked against: every move is imagined on the real board with
// DoMove(apply), the cells are copied before and given back after, and the
// greedy answer walks every ball. Ties draw from rand() wherever the literal
// reading draws.
int RefBestTarget(TDoska& d, int& col, int& idx, TCellState side);
int RefBestPiece(TDoska& d, int& col, int& idx, TCellState side);
// Writes the Ai fields like TDoska::Search; the outermost table goes to
// entries when given. The caller switches drawing and sound off.
int RefSearch(TDoska& d, TCellState side, int depth, std::vector<TEntry>* entries = nullptr);

// The choice of a computer turn: level 1 BestPiece, then BestTarget from
// that ball; levels 2 and 3 Search with depth 1 or 2 while drawing and
// sound are off. Value is the gain or the search value.
struct TRefMove {
    bool Found = false;
    TCellAddr From;
    TCellAddr To;
    int Value = 0;
};
TRefMove RefDecide(TGameWindow& window, TCellState side, int level);
