/*
 * Runs the game from turn to turn: SetTurn ends the game when the new side cannot move, and
 * otherwise arms the one-shot timer whose tick plays a computer's move.
 */
#include "GameWindow.h"

#include "Doska.h"

// Defined here, where TDoska is a complete type, as unique_ptr needs to delete it.
TGameWindow::~TGameWindow() = default;

void TGameWindow::SetTurn(TCellState side) {
    Turn = side;
    ShowTurnFlags(side);
    if (!SetupMode && !Doska->CanMove(side)) {
        Doska->FillEmpty(Opponent(side));
        Doska->GameOver();
        SetupMode = true;
        ShowMode();
    }
    ArmComputerTurn();
}

bool TGameWindow::StartGame() {
    if (!Doska->CanMove(csRed) || !Doska->CanMove(csBlue)) return false;
    SetupMode = false;
    ShowMode();
    Doska->SaveLayout();
    Sound.PlaySound("Start.wav");
    ArmComputerTurn();
    return true;
}

void TGameWindow::ArmComputerTurn() {
    if (ComputerToMove()) TimerHod->SetEnabled(true);
}

void TGameWindow::TimerHodTimer() {
    // Stopped before the move is played, so that arming it again during the move is not undone.
    TimerHod->SetEnabled(false);
    const TPlayerKind kind = PlayerKind(Turn);
    if (kind == TPlayerKind::Greedy)
        Doska->GreedyTurn(Turn);
    else if (IsComputerKind(kind))
        Doska->SearchTurn(Turn, SearchDepth(kind));
    // a person moves by the mouse
}
