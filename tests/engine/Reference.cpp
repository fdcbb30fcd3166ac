/*
 * Picks a move by trying each candidate on the literal board. RefDecide is the entry: level 1
 * takes the largest immediate gain, while higher levels go to RefSearch, which subtracts the
 * opponent's best answer from each gain. The functions share one board, and RefSearch restores it
 * after each trial.
 */
#include "Reference.h"

#include "Tie.h"

// cell goes in as the ball's place and comes out as the chosen target. With no empty cell in reach
// it is unchanged and the result is 0.
int RefBestTarget(TLiteralBoard& board, TCellAddr& cell, TCellState side) {
    bool found = false;
    int best = 0;
    TCellAddr choice = cell;
    for (TCellAddr a : board.Geometry().Reach(cell.Col, cell.Idx)) {
        if (board.Cell(a) != csEmpty) continue;
        const int gain = board.DoMove(a, cell, side, false);
        // A jump can gain 0, the same as the initial best; without found, the first such target
        // would count as a tie and cost a draw.
        if (!found || gain > best) {
            choice = a;
            best = gain;
            found = true;
        } else if (gain == best && LaterTieWins()) {
            choice = a;
        }
    }
    cell = choice;
    return best;
}

int RefBestPiece(TLiteralBoard& board, TCellAddr& cell, TCellState side) {
    bool found = false;
    int best = 0;
    for (int c = 0; c < static_cast<int>(board.Cells.size()); ++c) {
        for (int i = 0; i < static_cast<int>(board.Cells[c].size()); ++i) {
            // Blocked balls are skipped here, since their gain of 0 could otherwise tie with a
            // real move.
            if (board.Cells[c][i] != side || !board.HasEmptyInReach({c, i})) continue;
            TCellAddr target{c, i};
            const int gain = RefBestTarget(board, target, side);
            if (!found || gain > best) {
                cell = {c, i};
                best = gain;
                found = true;
            } else if (gain == best && LaterTieWins()) {
                cell = {c, i};
            }
        }
    }
    return best;
}

TRefMove RefSearch(TLiteralBoard& board, TCellState side, int depth, std::vector<TEntry>* entries) {
    // depth must be at least 1 on entry. At 1 the answers are greedy; at 2 each answer is a nested
    // search with depth 1.
    --depth;
    std::vector<TEntry> moves;
    for (int c = 0; c < static_cast<int>(board.Cells.size()); ++c)
        for (int i = 0; i < static_cast<int>(board.Cells[c].size()); ++i) {
            if (board.Cells[c][i] != side) continue;
            for (TCellAddr t : board.Geometry().Reach(c, i))
                if (board.Cell(t) == csEmpty) moves.push_back({{c, i}, t, board.DoMove(t, {c, i}, side, false), 0});
        }
    if (entries) entries->clear();
    if (moves.empty()) return {};

    for (TEntry& move : moves) {
        // DoMove keeps no record of which balls it turned, so the cells are copied whole to undo
        // it.
        const auto snapshot = board.Cells;
        board.DoMove(move.To, move.From, side, true);
        TCellAddr cell;
        // An opponent who cannot move answers with 0 on either branch, leaving the move its full
        // gain.
        move.Answer =
            depth != 0 ? RefSearch(board, Opponent(side), depth).Value : RefBestPiece(board, cell, Opponent(side));
        board.Cells = snapshot;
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
    return {true, moves[choice].From, moves[choice].To, best};
}

TRefMove RefDecide(TLiteralBoard& board, TCellState side, int level, std::vector<TEntry>* entries) {
    if (entries) entries->clear();
    TRefMove move;
    if (!board.CanMove(side)) return move;
    if (level != 1) return RefSearch(board, side, level - 1, entries);
    move.Found = true;
    RefBestPiece(board, move.From, side);
    move.To = move.From;
    // The target is searched afresh, so ties among this ball's targets are drawn a second time;
    // the gain comes out the same.
    move.Value = RefBestTarget(board, move.To, side);
    return move;
}
