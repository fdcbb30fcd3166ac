#pragma once

#include "CellGeometry.h"
#include "Doska.h"
#include "GameWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A timer that fires only when a test says so.
class TFakeTimer : public TTimer {
public:
    TFakeTimer(std::function<void()> onTick, std::vector<TFakeTimer*>& registry);
    ~TFakeTimer() override;
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }
    // A disabled timer ignores this, as a real one would not tick, so a test can fire without
    // asking Enabled first.
    void Fire() {
        if (enabled_) onTick_();
    }

private:
    bool enabled_ = false;
    std::function<void()> onTick_;
    // Belongs to the window and must outlive the timer, whose destructor erases itself from it.
    std::vector<TFakeTimer*>& registry_;
};

// Stands in for the main window and all its services, and records what
// the board asks of them.
// Events read "sound Move.wav", "pause 1000", "result red 40:21 empty 0",
// "video",
// "mode setup", "flags blue", "cursor", "stop sound".
class TFakeWindow : public TBoardDisplay,
                    public TGameSound,
                    public TGameWaits,
                    public TResultSteps,
                    public TGameWindow {
public:
    explicit TFakeWindow(int size = 5);
    ~TFakeWindow() override;

    bool Locked = false;
    // -1 is no possible count, so it shows that the label was never set.
    int RedLabel = -1;
    int BlueLabel = -1;
    std::vector<std::string> Events;
    struct TDraw {
        int X, Y;
        TCellState State;
        bool Lit;
    };
    std::vector<TDraw> Draws;
    // Not owned; the pointers stay valid because each timer removes its own on destruction.
    std::vector<TFakeTimer*> Timers;

    std::vector<std::string> EventsStartingWith(const std::string& prefix) const;

    void ShowTurnFlags(TCellState side) override;
    void ShowMode() override;
    void RefreshCursor() override { Events.push_back("cursor"); }
    void PlaySound(const std::string& name) override;
    void StopSound() override { Events.push_back("stop sound"); }
    // Returns at once, so code that pauses runs through without delay and only the length is kept.
    void Pause(int ms) override { Events.push_back("pause " + std::to_string(ms)); }
    const TCellPixels& CellPixels() const override { return kCellPixels; }
    // Records even while Locked is set: holding back on a locked canvas is the board's task, and
    // an extra entry shows that it did not.
    void DrawCell(int x, int y, TCellState state, bool lit) override { Draws.push_back({x, y, state, lit}); }
    bool CanvasLocked() const override { return Locked; }
    void ShowRedCount(int count) override { RedLabel = count; }
    void ShowBlueCount(int count) override { BlueLabel = count; }
    void ProcessPendingRepaints() override { Events.push_back("repaint"); }
    void ShowVictoryVideo() override { Events.push_back("video"); }
    void ShowResult(TGameResult result) override;
    std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTick) override;
};
