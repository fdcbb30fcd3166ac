#pragma once

#include "BoardDisplay.h"
#include "CellState.h"
#include "GameSound.h"
#include "GameWaits.h"
#include "PlayerKind.h"
#include "ResultSteps.h"
#include "Timer.h"

#include <memory>

class TDoska;

enum class TMouseButton { Left, Right, Middle };

// The window side of the game as the board sees it: the state the rules
// share with the main window, the game flow that lives there, the turn and
// mode it shows, and the narrow services the board asks of it. The main
// window implements it on Qt; the tests implement it with a recording fake.
class TGameWindow {
public:
    TGameWindow(TBoardDisplay& display, TGameSound& sound, TGameWaits& waits, TResultSteps& results)
        : Display(display), Sound(sound), Waits(waits), Results(results) {}
    virtual ~TGameWindow();
    TGameWindow(const TGameWindow&) = delete;
    TGameWindow& operator=(const TGameWindow&) = delete;

    TBoardDisplay& Display;
    TGameSound& Sound;
    TGameWaits& Waits;
    TResultSteps& Results;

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
};
