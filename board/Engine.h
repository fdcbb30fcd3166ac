#pragma once

#include "CellState.h"
#include "PlayerKind.h"
#include "Position.h"

#include <functional>
#include <vector>

// Settles a tie of a running duel: true when the later candidate replaces
// the current one. The game passes LaterTieWins.
using TTieBreak = std::function<bool()>;

// One candidate move of a look-ahead search with its gain and the value of
// the other side's best answer.
struct TEntry {
    TCellAddr From;
    TCellAddr To;
    int Gain = 0;
    int Answer = 0;
    int Value() const { return Gain - Answer; }
    friend bool operator==(const TEntry&, const TEntry&) = default;
};

struct TChoice {
    bool Found = false;  // false when the side has no legal move
    TCellAddr From;
    TCellAddr To;
    int Value = 0;
    std::vector<int> TiedBest;  // table positions of every entry worth Value
};

// The greedy player on a compact position, with the same duels (and so the
// same tie-break calls) as the literal reference the tests check it against
// (tests/engine/Reference.h).
int GreedyTarget(const TPosition& p, TCellAddr& cell, TCellState side, const TTieBreak& laterWins);
int GreedyPiece(const TPosition& p, TCellAddr& cell, TCellState side, const TTieBreak& laterWins);
// The best immediate gain of side, 0 when it cannot move; no ties drawn.
int GreedyValue(const TPosition& p, TCellState side);

// The look-ahead search: depth 1 answers every move with
// the greedy value, depth 2 with a depth-1 search of the other side, and so
// on; a side without a legal move is worth 0.
//
// Every entry in table order with its exact answer.
std::vector<TEntry> SearchEntries(const TPosition& p, TCellState side, int depth);
// The running duel over the entries in table order. Entries proven worse
// than the best so far are skipped before their answer is complete; the
// others get exact values, so laterWins is called exactly where a duel over
// all exact values would call it.
TChoice SearchChoice(const TPosition& p, TCellState side, int depth, const TTieBreak& laterWins);

// The move a computer player of this kind makes for side. The greedy
// player takes GreedyPiece's ball, then that ball's target from a second
// GreedyTarget, worth its gain; the look-ahead players take SearchChoice at
// their depth. Nothing is found for a side without a legal move, nor for a
// person, who moves by hand.
TChoice ChooseMove(const TPosition& p, TCellState side, TPlayerKind kind, const TTieBreak& laterWins);
