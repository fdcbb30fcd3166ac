#pragma once

#include "GameResult.h"

#include <QDialog>

#include "Zoom.h"

// The end of a game: a red or a blue victory, or a draw. Assistive
// technology reads the winner and the final counts as its description.
class TResultDialog : public QDialog {
public:
    TResultDialog(TGameResult result, int red, int blue, QWidget* parent, TZoom zoom = TZoom());
};
