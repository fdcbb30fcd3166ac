/*
 * Builds the board's cells and keeps their states, their lighting and the ball counts in step with
 * the display. State changes go through SetCellState and light changes through SetCellLit, and the
 * window's LiveDraw flag decides whether they reach the screen. Layout holds a second set of
 * states, which SaveLayout fills from the cells and RestoreLayout writes back.
 */
#include "Doska.h"

#include "PositionPlay.h"

#include <cstdlib>

TDoska::TDoska(TGameWindow& window, int size, int originX, int originY) : window_(window) {
    Construct(size, originX, originY);
}

TDoska::~TDoska() { FreeCells(); }

void TDoska::Construct(int size, int originX, int originY) {
    geometry_ = &TGeometry::For(size);
    Size = size;
    BlinkTimer = window_.Waits.CreateTimer(100, [this] { BlinkTick(); });
    BlinkTimer->SetEnabled(false);
    HintTimer = window_.Waits.CreateTimer(100, [this] { HintTick(); });
    HintTimer->SetEnabled(false);
    // With LiveDraw off, filling the cells below neither draws them nor touches the counts, which
    // are set to zero only after the loop.
    window_.LiveDraw = false;
    const TCellPixels& pixels = window_.Display.CellPixels();
    CellWidth = pixels.Width;
    CellHeight = pixels.Height;
    OriginX = originX;
    OriginY = originY;

    const int m = Size - 1;
    Cells.resize(geometry_->Columns());
    Layout.resize(geometry_->Columns());
    for (int c = 0; c < geometry_->Columns(); ++c) {
        Cells[c].resize(geometry_->ColumnLength(c));
        Layout[c].assign(geometry_->ColumnLength(c), csEmpty);
        for (int i = 0; i < geometry_->ColumnLength(c); ++i) {
            TCell& cell = Cells[c][i];
            // Columns overlap; each starts half a cell below its neighbour
            // nearer the middle.
            cell.X = OriginX + c * (CellWidth - pixels.Overlap);
            // For size 5 and a cell height of 20, m is 4: column 0 starts 4 * 20 / 2 = 40 pixels
            // down, and column 4 at the origin.
            cell.Y = OriginY + std::abs(c - m) * CellHeight / 2 + i * CellHeight;
            SetCellState(cell, csEmpty);
            SetCellLit(cell, false);
        }
    }
    RedCount = 0;
    BlueCount = 0;

    // The starting balls go into Layout alone; the cells stay empty until RestoreLayout copies
    // them over.
    for (const TStartBall& ball : StartingBalls(Size)) Layout[ball.Cell.Col][ball.Cell.Idx] = ball.Side;

    BoardWidth = geometry_->Columns() * (CellWidth - pixels.Overlap) + pixels.Overlap;
    BoardHeight = geometry_->Columns() * CellHeight;
    window_.LiveDraw = true;
}

void TDoska::FreeCells() {
    Cells.clear();
    Layout.clear();
    BlinkTimer.reset();
    HintTimer.reset();
}

void TDoska::DrawCell(const TCell& cell, TCellState state) {
    window_.Display.DrawCell(cell.X, cell.Y, state, cell.Lit != 0);
}

void TDoska::SetCellState(TCell& cell, TCellState s) {
    if (s == csBlocked) cell.Lit = 0;
    if (window_.LiveDraw) {
        // The new state is passed along because cell.State still holds the old one, which the
        // counts below need. Setting red on red takes one off and adds one, so the count ends
        // unchanged. A locked canvas skips the drawing but not the counting.
        if (!window_.Display.CanvasLocked()) DrawCell(cell, s);
        if (cell.State == csRed) SetRedCount(RedCount - 1);
        if (cell.State == csBlue) SetBlueCount(BlueCount - 1);
        if (s == csRed) SetRedCount(RedCount + 1);
        if (s == csBlue) SetBlueCount(BlueCount + 1);
    }
    cell.State = s;
}

void TDoska::SetCellLit(TCell& cell, bool lit) {
    // A blocked cell keeps its light off whatever is asked, matching SetCellState, which puts it
    // out when the cell becomes blocked.
    if (cell.State != csBlocked) cell.Lit = lit ? 1 : 0;
    if (window_.LiveDraw) DrawCell(cell, cell.State);
}

void TDoska::SetRedCount(int n) {
    RedCount = n;
    window_.Display.ShowRedCount(n);
}

void TDoska::SetBlueCount(int n) {
    BlueCount = n;
    window_.Display.ShowBlueCount(n);
}

void TDoska::SaveLayout() {
    ForEachCell([this](TCell& cell, int c, int i) { Layout[c][i] = cell.State; });
}

void TDoska::RestoreLayout() {
    ForEachCell([this](TCell& cell, int c, int i) { SetCellState(cell, Layout[c][i]); });
}

// Every entry into setup mode comes here, so a game's history and hint end with it.
void TDoska::ResetToLayout() {
    CancelHint();
    History.Clear();
    Selected = false;
    // The lights go out undrawn, since RestoreLayout sets each cell again afterwards. LiveDraw
    // must be back on by then, or the counts would not follow the restored states.
    window_.LiveDraw = false;
    ForEachCell([this](TCell& cell, int, int) { SetCellLit(cell, false); });
    window_.LiveDraw = true;
    RestoreLayout();
}
