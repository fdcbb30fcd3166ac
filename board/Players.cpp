#include "Doska.h"
#include "Engine.h"
#include "Tie.h"

TPosition PositionOf(const TDoska& d) {
    TPosition p(d.Size);
    for (int c = 0; c < static_cast<int>(d.Cells.size()); ++c)
        for (int i = 0; i < static_cast<int>(d.Cells[c].size()); ++i) p.Put({c, i}, d.Cells[c][i].State);
    return p;
}

namespace {
// Runs one of the engine's greedy choices on the board's cells; the chosen
// cell comes back through (col, idx).
template <typename Choose> int Greedy(const TDoska& d, int& col, int& idx, TCellState side, Choose choose) {
    TCellAddr cell{col, idx};
    const int gain = choose(PositionOf(d), cell, side, LaterTieWins);
    col = cell.Col;
    idx = cell.Idx;
    return gain;
}
}  // namespace

int TDoska::BestTarget(int& col, int& idx, TCellState side) { return Greedy(*this, col, idx, side, GreedyTarget); }

int TDoska::BestPiece(int& col, int& idx, TCellState side) { return Greedy(*this, col, idx, side, GreedyPiece); }

// The engine imagines the moves on a compact copy of the cells, so the board
// itself, its counts and its highlights are never touched. A side without a
// legal move is worth 0 and leaves the chosen move as it was.
int TDoska::Search(TCellState side, int depth) {
    const TChoice choice = Choose(side, depth);
    if (!choice.Found) return 0;
    AiFromCol = choice.From.Col;
    AiFromIdx = choice.From.Idx;
    AiToCol = choice.To.Col;
    AiToIdx = choice.To.Idx;
    return choice.Value;
}

TChoice TDoska::Choose(TCellState side, int depth) {
    return SearchChoice(PositionOf(*this), side, depth, LaterTieWins);
}
