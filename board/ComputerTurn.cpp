#include "Doska.h"

void TDoska::GreedyTurn(TCellState side) {
    int c = 0;
    int i = 0;
    BestPiece(c, i, side);
    CellClick(c, i);
    BestTarget(c, i, side);
    AiToCol = c;
    AiToIdx = i;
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
