#pragma once

#include "CellState.h"
#include "Engine.h"
#include "GameWindow.h"
#include "Geometry.h"
#include "History.h"
#include "Timer.h"

#include <memory>
#include <vector>

struct TCell {
    TCellState State = csEmpty;
    std::uint8_t Lit = 0;  // never 1 while State is csBlocked
    std::int32_t X = 0;    // picture's top-left in client pixels
    std::int32_t Y = 0;
};

enum TReachMode { rmOff = 0, rmOn = 1, rmTest = 2 };

// The playing field: cells, the saved layout, the counts, the selection and
// the computer's chosen move, with the rules, the click protocol and the
// players that work on it. Everything the window must do goes through
// TGameWindow.
class TDoska {
public:
    TDoska(TGameWindow& window, int size, int originX, int originY);
    ~TDoska();
    TDoska(const TDoska&) = delete;
    TDoska& operator=(const TDoska&) = delete;

    // Builds the board's contents; the cells hold csEmpty afterwards and
    // the layout the default corners.
    void Construct(int size, int originX, int originY);
    void FreeCells();

    int BoardWidth = 0;
    int BoardHeight = 0;
    int OriginY = 0;
    int OriginX = 0;
    bool Selected = false;
    int SelCol = 0;
    int SelIdx = 0;
    int Size = 0;
    int RedCount = 0;
    int BlueCount = 0;
    int AiFromCol = 0;
    int AiFromIdx = 0;
    int AiToCol = 0;
    int AiToIdx = 0;
    int BlinkCount = 0;
    std::vector<std::vector<TCell>> Cells;
    int CellWidth = 0;
    int CellHeight = 0;
    std::unique_ptr<TTimer> BlinkTimer;
    std::vector<std::vector<TCellState>> Layout;
    TGameHistory History;  // the game's real moves; empty in setup mode
    TCellAddr HintFrom;
    TCellAddr HintTo;
    int HintBlinks = 0;
    std::unique_ptr<TTimer> HintTimer;

    const TGeometry& Geometry() const { return *geometry_; }
    TCell& Cell(TCellAddr a) { return Cells[a.Col][a.Idx]; }
    const TCell& Cell(TCellAddr a) const { return Cells[a.Col][a.Idx]; }

    // Board model
    void SetCellState(TCell& cell, TCellState s);
    void SetCellLit(TCell& cell, bool lit);
    void SetRedCount(int n);
    void SetBlueCount(int n);
    void SaveLayout();
    void RestoreLayout();
    void ResetToLayout();

    // Moves and captures
    bool MarkReach(int col, int idx, TReachMode mode);
    bool CanMove(TCellState side);
    int DoMove(int toCol, int toIdx, int fromCol, int fromIdx, TCellState side, bool apply);
    void FillEmpty(TCellState side);

    // Game flow
    void CellClick(int col, int idx);
    void NextTurn();
    void GameOver();

    // Mouse and keyboard input
    bool CellAt(int x, int y, int& col, int& idx) const;
    void EditCell(TCell& cell, TMouseButton button);
    void BoardMouseDown(TMouseButton button, int x, int y);
    // False while a computer side is to move: presses and keys on the board do nothing then.
    bool TakesPresses() const;
    void CellPress(int col, int idx, TMouseButton button);

    // Taking moves back and making them again
    TGamePosition Snapshot() const;
    void Restore(const TGamePosition& position);
    bool Undo();
    bool Redo();

    // The hint: the move of the strongest computer player, shown and taken away again
    void ShowHint();
    void HintTick();
    void CancelHint();
    bool HintShowing() const { return HintTimer && HintTimer->Enabled(); }

    // Computer players
    int BestTarget(int& col, int& idx, TCellState side);
    int BestPiece(int& col, int& idx, TCellState side);
    int Search(TCellState side, int depth);
    TChoice Choose(TCellState side, int depth);
    void GreedyTurn(TCellState side);
    void SearchTurn(TCellState side, int depth);
    void BlinkTick();

private:
    using TRevisit = std::optional<TGamePosition> (TGameHistory::*)(TGamePosition, const TStopAt&);
    bool Revisit(TRevisit step);
    void DrawCell(const TCell& cell, TCellState state);
    template <typename Visit> void ForEachCell(Visit visit);

    TGameWindow& window_;
    const TGeometry* geometry_ = nullptr;
};

// The board's cells as a compact position, for the players to imagine
// moves on.
TPosition PositionOf(const TDoska& doska);

// Visits every cell column by column from the left, top to bottom.
template <typename Visit> void TDoska::ForEachCell(Visit visit) {
    for (int c = 0; c < static_cast<int>(Cells.size()); ++c)
        for (int i = 0; i < static_cast<int>(Cells[c].size()); ++i) visit(Cells[c][i], c, i);
}
