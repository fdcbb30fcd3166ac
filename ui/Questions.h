#pragma once

#include "Zoom.h"

#include <QMessageBox>

#include <functional>

// The program's message boxes: modal over their window at its zoom, shown
// without waiting, gone once answered.

// A question with the buttons «Да» and «Нет»; answered gets true for Yes.
QMessageBox* Ask(QWidget* parent, TZoom zoom, const QString& title, const QString& text,
                 std::function<void(bool yes)> answered);
// A notice with an OK button.
QMessageBox* Tell(QWidget* parent, TZoom zoom, QMessageBox::Icon icon, const QString& title, const QString& text);
