#include "GameWindow.h"

#include "Doska.h"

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

void TGameWindow::ArmComputerTurn() {
    if (ComputerToMove()) TimerHod->SetEnabled(true);
}

void TGameWindow::TimerHodTimer() {
    TimerHod->SetEnabled(false);
    switch (PlayerKind(Turn)) {
    case 1: Doska->GreedyTurn(Turn); break;
    case 2: Doska->SearchTurn(Turn, 1); break;
    case 3: Doska->SearchTurn(Turn, 2); break;
    default: break;  // a person moves by the mouse
    }
}
