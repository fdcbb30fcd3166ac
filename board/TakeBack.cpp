#include "Doska.h"

TGamePosition TDoska::Snapshot() const {
    TGamePosition position;
    position.Turn = window_.Turn;
    for (const auto& column : Cells)
        for (const TCell& cell : column) position.Cells.push_back(cell.State);
    return position;
}

// Whatever was on its way (a computer turn waiting or blinking, a selection,
// a hint) is dropped; the cells that differ are drawn at once, the counts
// follow, and the turn passes as after a move, so a computer to move is armed.
void TDoska::Restore(const TGamePosition& position) {
    window_.TimerHod->SetEnabled(false);
    BlinkTimer->SetEnabled(false);
    CancelHint();
    Selected = false;
    std::size_t k = 0;
    ForEachCell([&](TCell& cell, int, int) {
        if (cell.Lit) SetCellLit(cell, false);
        if (cell.State != position.Cells[k]) SetCellState(cell, position.Cells[k]);
        ++k;
    });
    window_.SetTurn(position.Turn);
    window_.RefreshCursor();
}

bool TDoska::Undo() { return Revisit(&TGameHistory::Undo); }

bool TDoska::Redo() { return Revisit(&TGameHistory::Redo); }

// Steps stop where a person is to move; with no person in the game there
// is no such position.
bool TDoska::Revisit(TRevisit step) {
    if (window_.SetupMode) return false;
    const auto reached = (History.*step)(Snapshot(), [this](TCellState side) { return !window_.IsComputer(side); });
    if (!reached) return false;
    Restore(*reached);
    return true;
}
