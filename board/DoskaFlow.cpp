/*
 * Turns presses on cells into a selection and then a move, passes the turn, and plays the end of a
 * game. A first click on a ball of the side to move lights its reach; the second click either
 * moves there or merely drops the selection.
 */
#include "Doska.h"

void TDoska::CellClick(int col, int idx) {
    TCell& cell = Cells[col][idx];
    if (Selected) {
        const bool isTarget = cell.Lit && !(col == SelCol && idx == SelIdx);
        MarkReach(SelCol, SelIdx, rmOff);
        Selected = false;
        if (isTarget) {
            // The snapshot comes before DoMove and NextTurn, since it must hold the cells and the
            // turn as they were.
            History.Record(Snapshot());
            DoMove(col, idx, SelCol, SelIdx, window_.Turn, true);
            NextTurn();
        }
        return;
    }
    if (cell.State == window_.Turn && MarkReach(col, idx, rmOn)) {
        Selected = true;
        SelCol = col;
        SelIdx = idx;
    }
}

void TDoska::NextTurn() {
    window_.SetTurn(Opponent(window_.Turn));
    window_.RefreshCursor();
}

void TDoska::GameOver() {
    window_.Results.ProcessPendingRepaints();
    if (RedCount == BlueCount) {
        window_.Results.ShowResult(TGameResult::Draw);
    } else {
        const TCellState winner = RedCount > BlueCount ? csRed : csBlue;
        // Three flashes; the balls end unlit.
        for (int toggle = 0; toggle < 6; ++toggle) {
            ForEachCell([this, winner](TCell& cell, int, int) {
                if (cell.State == winner) SetCellLit(cell, !cell.Lit);
            });
            window_.Waits.Pause(400);
        }
        // The video is kept for a person who beat a computer player.
        if (window_.IsComputer(Opponent(winner)) && !window_.IsComputer(winner)) window_.Results.ShowVictoryVideo();
        window_.Sound.PlaySound("PlayerWin.wav");
        window_.Results.ShowResult(winner == csRed ? TGameResult::RedWins : TGameResult::BlueWins);
    }
    if (window_.SoundEnabled) window_.Sound.StopSound();
}
