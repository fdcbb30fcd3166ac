#pragma once

#include "CellState.h"
#include "MoveEffect.h"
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

// The clones first, target by target in scan order, then the jumps, ball by
// ball and each ball's targets in scan order.
void GenerateMoves(const TPosition& p, TCellState side, TMoveList& list);
// How many moves GenerateMoves would list, without listing them.
int CountMoves(const TPosition& p, TCellState side);

inline bool IsClone(const TBoardMasks& m, TMove move) { return IsCloneStep(m, move.From, move.To); }
inline TMoveEffect EffectOf(const TPosition& p, TCellState side, TMove move) {
    return EffectOf(*p.Masks, p.Balls[Opponent(side)], move.From, move.To);
}
// Plays the move for side and returns what it did.
inline TMoveEffect PlayMove(TPosition& p, TCellState side, TMove move) {
    const TMoveEffect effect = EffectOf(p, side, move);
    Apply(p, side, effect);
    return effect;
}
