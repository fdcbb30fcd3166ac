#pragma once

#include <QDialog>

#include "Zoom.h"

// The rules of the game.
class TRulesDialog : public QDialog {
public:
    explicit TRulesDialog(QWidget* parent, TZoom zoom = TZoom());
};
