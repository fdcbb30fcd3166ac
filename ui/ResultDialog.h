#pragma once

#include "GameResult.h"

#include <QDialog>

#include "Zoom.h"

// The end of a game: a red or a blue victory, or a draw.
class TResultDialog : public QDialog {
public:
    TResultDialog(TGameResult result, QWidget* parent, TZoom zoom = TZoom());
};
