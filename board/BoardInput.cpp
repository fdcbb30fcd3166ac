/*
 * Turns a press in window pixels into an action on a cell. CellAt finds the cell, and CellPress
 * ignores it while the computer is to move, edits it in setup mode, or passes a left press to
 * CellClick.
 */
#include "Doska.h"

bool TDoska::CellAt(int x, int y, int& col, int& idx) const {
    const TCellPixels& pixels = window_.Display.CellPixels();
    for (int c = 0; c < static_cast<int>(Cells.size()); ++c) {
        const int left = Cells[c][1].X;  // all cells of a column share one X
        if (!(left + pixels.HitLeft < x && x < left + pixels.HitRight)) continue;
        for (int i = 0; i < static_cast<int>(Cells[c].size()); ++i) {
            const int top = Cells[c][i].Y;
            if (top + pixels.HitTop < y && y < top + pixels.HitBottom) {
                col = c;
                idx = i;
                return true;
            }
        }
        // The first column whose bounds hold x decides: if y misses its cells, no other column is
        // tried, and col and idx stay unchanged.
        return false;
    }
    return false;
}

void TDoska::EditCell(TCell& cell, TMouseButton button) {
    // Indexed by the present state, red, blue, empty, blocked: the left button swaps red and blue
    // and turns the rest blue; the other table blocks an empty cell and empties the rest.
    static constexpr TCellState afterLeft[] = {csBlue, csRed, csBlue, csBlue};
    static constexpr TCellState afterRight[] = {csEmpty, csEmpty, csBlocked, csEmpty};
    const auto& next = button == TMouseButton::Left ? afterLeft : afterRight;
    SetCellState(cell, next[cell.State]);
}

void TDoska::BoardMouseDown(TMouseButton button, int x, int y) {
    int col = 0;
    int idx = 0;
    if (CellAt(x, y, col, idx)) CellPress(col, idx, button);
}

bool TDoska::TakesPresses() const { return !window_.ComputerToMove(); }

// A press ends a hint on show before it acts.
void TDoska::CellPress(int col, int idx, TMouseButton button) {
    if (!TakesPresses()) return;
    CancelHint();
    if (window_.SetupMode)
        EditCell(Cells[col][idx], button);
    else if (button == TMouseButton::Left)
        CellClick(col, idx);
}
