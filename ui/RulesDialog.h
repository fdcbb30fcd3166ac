#pragma once

#include <QDialog>

// The rules of the game.
class TRulesDialog : public QDialog {
public:
    explicit TRulesDialog(QWidget* parent);
};
