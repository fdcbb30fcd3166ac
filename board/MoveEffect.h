#pragma once

#include "CellState.h"
#include "Position.h"

// What a move does and which moves there are, in one place for the game,
// the players, perft, the deep search and the file reader.

// A position's sets seen from one side.
struct TSides {
    TCellSet Own;
    TCellSet Other;
    TCellSet Empty;
};

// The cells a move changes: a jump empties its source, the target takes a
// ball and the captured balls turn to the mover.
struct TMoveEffect {
    TCellSet Source;  // none for a clone
    TCellSet Target;
    TCellSet Captured;
};

inline bool IsCloneStep(const TBoardMasks& m, int from, int to) { return m.Adjacent[from].Has(to); }

// A clone into the empty cell at bit to; other holds the opposing balls.
inline TMoveEffect CloneEffect(const TBoardMasks& m, TCellSet other, int to) {
    return {{}, TCellSet::Of(to), m.Adjacent[to] & other};
}
inline TMoveEffect JumpEffect(const TBoardMasks& m, TCellSet other, int from, int to) {
    return {TCellSet::Of(from), TCellSet::Of(to), m.Adjacent[to] & other};
}
// The ball at bit from going to the empty cell at bit to, as a clone when
// the cells are adjacent.
inline TMoveEffect EffectOf(const TBoardMasks& m, TCellSet other, int from, int to) {
    return IsCloneStep(m, from, to) ? CloneEffect(m, other, to) : JumpEffect(m, other, from, to);
}

// The sets after the mover's move, still seen from the mover.
inline TSides Played(const TSides& s, const TMoveEffect& e) {
    return {(s.Own - e.Source) | e.Target | e.Captured, s.Other - e.Captured, (s.Empty - e.Target) | e.Source};
}

inline TSides SidesOf(const TPosition& p, TCellState side) { return {p.Balls[side], p.Balls[Opponent(side)], p.Empty}; }

inline void Apply(TPosition& p, TCellState side, const TMoveEffect& e) {
    const TSides after = Played(SidesOf(p, side), e);
    p.Balls[side] = after.Own;
    p.Balls[Opponent(side)] = after.Other;
    p.Empty = after.Empty;
}

// The empty cells a clone reaches, and those only a jump reaches.
struct TTargets {
    TCellSet Clones;
    TCellSet Jumps;
};
// Inlined by force: it is the players' innermost step, which GCC would
// otherwise call out of line at a quarter of their speed.
[[gnu::always_inline]] inline TTargets TargetsOf(const TBoardMasks& m, TCellSet own, TCellSet empty) {
    const TCellSet near = m.Grow(own);
    return {near & empty, m.Grow(near) & (empty - near)};
}

// True when some ball of side has an empty cell within reach.
inline bool CanMove(const TPosition& p, TCellState side) {
    const TTargets targets = TargetsOf(*p.Masks, p.Balls[side], p.Empty);
    return (targets.Clones | targets.Jumps).Any();
}

// The empty cells the ball at bit from can move to.
inline TCellSet TargetsFrom(const TPosition& p, int from) { return p.Masks->Reach[from] & p.Empty; }

// True when from holds a ball of side and to is an empty cell within its reach.
inline bool IsLegalMove(const TPosition& p, TCellState side, int from, int to) {
    return p.Balls[side].Has(from) && TargetsFrom(p, from).Has(to);
}

// The end of the game: side takes every empty cell.
inline void FillEmpty(TPosition& p, TCellState side) {
    p.Balls[side] |= p.Empty;
    p.Empty = {};
}
