#pragma once

#include <QDialog>

// The about box.
class TAboutDialog : public QDialog {
public:
    explicit TAboutDialog(QWidget* parent);
};
