/*
 * Carries out moves on the board's own cells, where each change can be shown and heard. MarkReach
 * tests or lights a ball's targets, and DoMove makes a move or only values it.
 */
#include "Doska.h"
#include "PositionPlay.h"
#include "Rules.h"

bool TDoska::MarkReach(int col, int idx, TReachMode mode) {
    int count = 0;
    for (TCellAddr a : geometry_->Reach(col, idx)) {
        TCell& cell = Cell(a);
        // The ball's own cell is in the list too; being occupied it is not counted, and it is
        // switched below only when there is a target.
        if (cell.State != csEmpty) continue;
        if (mode != rmTest) SetCellLit(cell, mode == rmOn);
        ++count;
    }
    if (count == 0) return false;
    if (mode != rmTest) SetCellLit(Cells[col][idx], mode == rmOn);
    return true;
}

bool TDoska::CanMove(TCellState side) { return HasMove(PositionOf(*this), side); }

// Legality is not checked: whatever is not a clone is handled as a jump. Beside three opposing
// balls a clone returns kCloneGain + 3 * kCaptureGain, with or without apply.
int TDoska::DoMove(int toCol, int toIdx, int fromCol, int fromIdx, TCellState side, bool apply) {
    const TCellAddr to{toCol, toIdx};
    const TCellAddr from{fromCol, fromIdx};
    const bool clone = to != from && geometry_->Distance(to, from) == 1;
    int gain = clone ? kCloneGain : 0;

    if (apply) {
        if (!clone) SetCellState(Cell(from), csEmpty);
        SetCellState(Cell(to), side);
        // A jump has just emptied its source, so the source's state picks the sound.
        window_.Sound.PlaySound(Cell(from).State == csEmpty ? "Move.wav" : "Copy.wav");
        // Comes before the captures, so the moved ball is seen on its target first.
        if (window_.SoundEnabled) window_.Waits.Pause(1000);
    }

    bool captured = false;
    const TCellState opponent = Opponent(side);
    for (TCellAddr a : geometry_->Ring(toCol, toIdx)) {
        TCell& cell = Cell(a);
        if (cell.State != opponent) continue;
        gain += kCaptureGain;
        if (apply) {
            SetCellState(cell, side);
            captured = true;
        }
    }
    if (captured) window_.Sound.PlaySound("eat.wav");
    return gain;
}

void TDoska::FillEmpty(TCellState side) {
    ForEachCell([this, side](TCell& cell, int, int) {
        if (cell.State == csEmpty) SetCellState(cell, side);
    });
}
