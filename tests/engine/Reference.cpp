#include "Reference.h"

#include "Tie.h"

int RefBestTarget(TDoska& d, int& col, int& idx, TCellState side) {
    bool found = false;
    int best = 0;
    TCellAddr choice{col, idx};
    for (TCellAddr a : d.Geometry().Reach(col, idx)) {
        if (d.Cell(a).State != csEmpty) continue;
        const int gain = d.DoMove(a.Col, a.Idx, col, idx, side, false);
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

int RefBestPiece(TDoska& d, int& col, int& idx, TCellState side) {
    bool found = false;
    int best = 0;
    for (int c = 0; c < static_cast<int>(d.Cells.size()); ++c) {
        for (int i = 0; i < static_cast<int>(d.Cells[c].size()); ++i) {
            if (d.Cells[c][i].State != side || !d.MarkReach(c, i, rmTest)) continue;
            int tc = c;
            int ti = i;
            const int gain = RefBestTarget(d, tc, ti, side);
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

int RefSearch(TDoska& d, TCellState side, int depth, std::vector<TEntry>* entries) {
    --depth;
    std::vector<TEntry> moves;
    for (int c = 0; c < static_cast<int>(d.Cells.size()); ++c)
        for (int i = 0; i < static_cast<int>(d.Cells[c].size()); ++i) {
            if (d.Cells[c][i].State != side) continue;
            for (TCellAddr t : d.Geometry().Reach(c, i))
                if (d.Cell(t).State == csEmpty)
                    moves.push_back({{c, i}, t, d.DoMove(t.Col, t.Idx, c, i, side, false), 0});
        }
    if (moves.empty()) {
        if (entries) entries->clear();
        return 0;
    }

    for (std::size_t k = 0; k < moves.size(); ++k) {
        TEntry& move = moves[k];
        TCellState snapshot[15][15];
        for (int c = 0; c < static_cast<int>(d.Cells.size()); ++c)
            for (int i = 0; i < static_cast<int>(d.Cells[c].size()); ++i) snapshot[c][i] = d.Cells[c][i].State;
        d.DoMove(move.To.Col, move.To.Idx, move.From.Col, move.From.Idx, side, true);
        int col = 0;
        int idx = 0;
        move.Answer = depth != 0 ? RefSearch(d, Opponent(side), depth) : RefBestPiece(d, col, idx, Opponent(side));
        for (int c = 0; c < static_cast<int>(d.Cells.size()); ++c)
            for (int i = 0; i < static_cast<int>(d.Cells[c].size()); ++i) d.SetCellState(d.Cells[c][i], snapshot[c][i]);
    }

    if (entries) *entries = moves;

    std::size_t choice = 0;
    int best = moves[0].Value();
    for (std::size_t k = 1; k < moves.size(); ++k) {
        if (moves[k].Value() > best) {
            choice = k;
            best = moves[k].Value();
        } else if (moves[k].Value() == best && LaterTieWins()) {
            choice = k;
        }
    }
    d.AiFromCol = moves[choice].From.Col;
    d.AiFromIdx = moves[choice].From.Idx;
    d.AiToCol = moves[choice].To.Col;
    d.AiToIdx = moves[choice].To.Idx;
    return best;
}

TRefMove RefDecide(TGameWindow& window, TCellState side, int level) {
    TDoska& d = *window.Doska;
    TRefMove move;
    if (!d.CanMove(side)) return move;
    move.Found = true;
    if (level == 1) {
        int c = 0;
        int i = 0;
        RefBestPiece(d, c, i, side);
        move.From = {c, i};
        move.Value = RefBestTarget(d, c, i, side);
        move.To = {c, i};
        return move;
    }
    const bool sound = window.SoundEnabled;
    const bool live = window.LiveDraw;
    window.SoundEnabled = false;
    window.LiveDraw = false;
    move.Value = RefSearch(d, side, level - 1);
    window.LiveDraw = live;
    window.SoundEnabled = sound;
    move.From = {d.AiFromCol, d.AiFromIdx};
    move.To = {d.AiToCol, d.AiToIdx};
    return move;
}
