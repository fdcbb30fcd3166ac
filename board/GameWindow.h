#pragma once

#include "CellPixels.h"
#include "CellState.h"
#include "PlayerKind.h"
#include "Timer.h"

#include <functional>
#include <memory>
#include <string>

class TDoska;

enum class TGameResult { RedWins, BlueWins, Draw };

enum class TMouseButton { Left, Right, Middle };

// The window side of the game as the board sees it: the state the rules
// share with the main window, the game flow that lives there, and the few
// services the board asks of it. The main window implements it on Qt; the
// tests implement it with a recording fake.
class TGameWindow {
public:
    virtual ~TGameWindow();

    TCellState Turn = csRed;
    TPlayerKind Kinds[2] = {TPlayerKind::Person, TPlayerKind::Person};  // of red, of blue
    bool SetupMode = true;
    bool SoundEnabled = true;
    bool LiveDraw = false;  // cell changes are drawn and counted
    std::unique_ptr<TDoska> Doska;
    std::unique_ptr<TTimer> TimerHod;  // 500 ms, one shot at a time

    void SetTurn(TCellState side);
    // Leaves setup mode for a game from the cells as they are; false, with
    // nothing changed, while a side could not move.
    bool StartGame();
    void ArmComputerTurn();
    void TimerHodTimer();
    TPlayerKind PlayerKind(TCellState side) const { return Kinds[side]; }
    bool IsComputer(TCellState side) const { return IsComputerKind(PlayerKind(side)); }
    bool ComputerToMove() const { return !SetupMode && IsComputer(Turn); }

    // Shows the highlighted flag of the side to move.
    virtual void ShowTurnFlags(TCellState side) = 0;
    // Shows setup or game mode; entering setup mode resets the board to its layout.
    virtual void ShowMode() = 0;
    // Sets the cursor for the side to move (the board's mouse-move handler).
    virtual void RefreshCursor() = 0;

    virtual void PlaySound(const std::string& name) = 0;
    virtual void StopSound() = 0;
    // A blocking wait: what was drawn stays on screen, no input or timer runs.
    virtual void Pause(int milliseconds) = 0;

    virtual const TCellPixels& CellPixels() const = 0;
    // Draws one cell's picture at once, transparent by its key colour.
    virtual void DrawCell(int x, int y, TCellState state, bool lit) = 0;
    virtual bool CanvasLocked() const = 0;
    virtual void ShowRedCount(int count) = 0;
    virtual void ShowBlueCount(int count) = 0;

    // The game-over presentation.
    virtual void ProcessPendingRepaints() = 0;
    virtual void ShowVictoryVideo() = 0;
    virtual void ShowResult(TGameResult result) = 0;

    virtual std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTick) = 0;
};
