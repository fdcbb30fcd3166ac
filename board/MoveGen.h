#pragma once

#include "CellState.h"
#include "Position.h"

#include <array>
#include <cstdint>

// Moves as bits of the compact position, for the deep search and perft.

// A move from one cell to another. Clones into one target give the same
// position whichever ball clones, so a clone is listed once per target,
// from the first own ball next to it in scan order.
struct TMove {
    std::uint8_t From = 0;
    std::uint8_t To = 0;
    bool IsNone() const { return From == To; }  // no move has From == To
    friend bool operator==(TMove, TMove) = default;
};

// On 91 cells with e empty and b own balls, e clones and at most 12 jumps
// into each empty cell from each ball give at most e + 12 min(b, e) <= 586
// moves.
inline constexpr int kMaxMoves = 586;

struct TMoveList {
    std::array<TMove, kMaxMoves> Moves;
    int Count = 0;
};

// Every cell within two steps of some cell of s, s included.
inline TCellSet WithinTwoSteps(const TBoardMasks& m, TCellSet s) { return m.Grow(m.Grow(s) | s); }
// HasMove by whole sets, with no ball walked.
inline bool CanMove(const TPosition& p, TCellState side) {
    return (WithinTwoSteps(*p.Masks, p.Balls[side]) & p.Empty).Any();
}

// The clones first, target by target in scan order, then the jumps, ball by
// ball and each ball's targets in scan order.
void GenerateMoves(const TPosition& p, TCellState side, TMoveList& list);
// How many moves GenerateMoves would list, without listing them.
int CountMoves(const TPosition& p, TCellState side);

inline bool IsClone(const TBoardMasks& m, TMove move) { return m.Adjacent[move.From].Has(move.To); }
// Plays the move for side and returns the balls it captured.
TCellSet PlayMove(TPosition& p, TCellState side, TMove move);
