#pragma once

#include "CellPixels.h"
#include "CellState.h"

// Where the board shows its cells and counts.
class TBoardDisplay {
public:
    virtual ~TBoardDisplay() = default;

    virtual const TCellPixels& CellPixels() const = 0;
    // Draws one cell's picture at once, transparent by its key colour.
    virtual void DrawCell(int x, int y, TCellState state, bool lit) = 0;
    virtual bool CanvasLocked() const = 0;
    virtual void ShowRedCount(int count) = 0;
    virtual void ShowBlueCount(int count) = 0;
};
