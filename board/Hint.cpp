#include "Doska.h"

namespace {
constexpr int kHintDepth = SearchDepth(TPlayerKind::LookAheadTwo);  // the strongest player's
}

// Shown as a computer turn shows its move: the ball and its reach light up
// and the target blinks; then every highlight goes off and the person is
// still to move. A pending selection is dropped first.
void TDoska::ShowHint() {
    if (window_.SetupMode || !TakesPresses()) return;
    CancelHint();
    if (Selected) {
        MarkReach(SelCol, SelIdx, rmOff);
        Selected = false;
    }
    const TChoice choice = Choose(window_.Turn, kHintDepth);
    if (!choice.Found) return;
    HintFrom = choice.From;
    HintTo = choice.To;
    MarkReach(HintFrom.Col, HintFrom.Idx, rmOn);
    HintBlinks = 0;
    HintTimer->SetEnabled(true);
}

void TDoska::HintTick() {
    TCell& target = Cell(HintTo);
    SetCellLit(target, !target.Lit);
    if (++HintBlinks > 5) CancelHint();
}

void TDoska::CancelHint() {
    if (!HintShowing()) return;
    HintTimer->SetEnabled(false);
    MarkReach(HintFrom.Col, HintFrom.Idx, rmOff);
}
