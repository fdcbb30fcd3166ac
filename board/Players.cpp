#include "Doska.h"
#include "Tie.h"

int TDoska::BestTarget(int& col, int& idx, TCellState side) {
    bool found = false;
    int best = 0;
    TCellAddr choice{col, idx};
    for (TCellAddr a : geometry_->Reach(col, idx)) {
        if (Cell(a).State != csEmpty) continue;
        const int gain = DoMove(a.Col, a.Idx, col, idx, side, false);
        if (!found || gain > best) {
            choice = a;
            best = gain;
            found = true;
        } else if (gain == best && LaterTieWins()) {
            choice = a;
        }
    }
    col = choice.Col;
    idx = choice.Idx;
    return best;
}

int TDoska::BestPiece(int& col, int& idx, TCellState side) {
    bool found = false;
    int best = 0;
    for (int c = 0; c < static_cast<int>(Cells.size()); ++c) {
        for (int i = 0; i < static_cast<int>(Cells[c].size()); ++i) {
            if (Cells[c][i].State != side || !MarkReach(c, i, rmTest)) continue;
            int tc = c;
            int ti = i;
            const int gain = BestTarget(tc, ti, side);
            if (!found || gain > best) {
                col = c;
                idx = i;
                best = gain;
                found = true;
            } else if (gain == best && LaterTieWins()) {
                col = c;
                idx = i;
            }
        }
    }
    return best;
}

namespace {
struct TMoveEntry {
    TCellAddr Source;
    TCellAddr Target;
    int Gain = 0;
    int Answer = 0;
};
}  // namespace

int TDoska::Search(TCellState side, int depth) {
    --depth;
    std::vector<TMoveEntry> moves;
    ForEachCell([&](TCell& cell, int c, int i) {
        if (cell.State != side) return;
        for (TCellAddr t : geometry_->Reach(c, i))
            if (Cell(t).State == csEmpty)
                moves.push_back({{c, i}, t, DoMove(t.Col, t.Idx, c, i, side, false), 0});
    });
    if (moves.empty()) return 0;

    for (TMoveEntry& move : moves) {
        std::vector<std::vector<TCellState>> snapshot(Cells.size());
        ForEachCell([&](TCell& cell, int c, int) { snapshot[c].push_back(cell.State); });
        DoMove(move.Target.Col, move.Target.Idx, move.Source.Col, move.Source.Idx, side, true);
        int c = 0;
        int i = 0;
        move.Answer = depth != 0 ? Search(Opponent(side), depth) : BestPiece(c, i, Opponent(side));
        ForEachCell([&](TCell& cell, int col, int idx) { SetCellState(cell, snapshot[col][idx]); });
    }

    const TMoveEntry* choice = &moves.front();
    int best = choice->Gain - choice->Answer;
    for (std::size_t k = 1; k < moves.size(); ++k) {
        const int value = moves[k].Gain - moves[k].Answer;
        if (value > best) {
            choice = &moves[k];
            best = value;
        } else if (value == best && LaterTieWins()) {
            choice = &moves[k];
        }
    }
    AiFromCol = choice->Source.Col;
    AiFromIdx = choice->Source.Idx;
    AiToCol = choice->Target.Col;
    AiToIdx = choice->Target.Idx;
    return best;
}
