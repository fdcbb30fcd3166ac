#pragma once

#include "CellGeometry.h"
#include "Doska.h"
#include "GameWindow.h"

// The window side for the command line: nothing is drawn or heard, waits
// return at once and timers never fire, since the tool makes every move
// itself.
class THeadlessWindow : public TGameWindow {
public:
    explicit THeadlessWindow(int size);
    ~THeadlessWindow() override;

    TPlayerKind PlayerKind(TCellState) const override { return TPlayerKind::Person; }
    void ShowTurnFlags(TCellState) override {}
    void ShowMode() override {}
    void RefreshCursor() override {}
    void PlaySound(const std::string&) override {}
    void StopSound() override {}
    void Pause(int) override {}
    const TCellPixels& CellPixels() const override { return kCellPixels; }
    void DrawCell(int, int, TCellState, bool) override {}
    bool CanvasLocked() const override { return false; }
    void ShowRedCount(int) override {}
    void ShowBlueCount(int) override {}
    void ProcessPendingRepaints() override {}
    void ShowVictoryVideo() override {}
    void ShowResult(TGameResult) override {}
    std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTick) override;
};
