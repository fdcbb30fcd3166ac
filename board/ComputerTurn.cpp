#include "Doska.h"
#include "Tie.h"

// Selecting the ball changes no cell, so its target is the one chosen
// with it.
void TDoska::GreedyTurn(TCellState side) {
    const TChoice choice = ChooseMove(PositionOf(*this), side, TPlayerKind::Greedy, LaterTieWins);
    CellClick(choice.From.Col, choice.From.Idx);
    AiToCol = choice.To.Col;
    AiToIdx = choice.To.Idx;
    BlinkCount = 0;
    BlinkTimer->SetEnabled(true);
}

void TDoska::SearchTurn(TCellState side, int depth) {
    const bool sound = window_.SoundEnabled;
    window_.SoundEnabled = false;
    window_.LiveDraw = false;
    Search(side, depth);
    window_.LiveDraw = true;
    window_.SoundEnabled = sound;
    CellClick(AiFromCol, AiFromIdx);
    BlinkCount = 0;
    BlinkTimer->SetEnabled(true);
}

// Six toggles of the target leave it lit again, as CellClick needs.
void TDoska::BlinkTick() {
    TCell& target = Cells[AiToCol][AiToIdx];
    SetCellLit(target, !target.Lit);
    if (++BlinkCount > 5) {
        BlinkTimer->SetEnabled(false);
        CellClick(AiToCol, AiToIdx);
    }
}
