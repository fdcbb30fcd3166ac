#pragma once

#include <QMessageBox>

#include <functional>

// The program's message boxes: window-modal, shown without waiting, gone
// once answered.

// A question with the buttons «Да» and «Нет»; answered gets true for Yes.
QMessageBox* Ask(QWidget* parent, const QString& title, const QString& text, std::function<void(bool yes)> answered);
// A notice with an OK button.
QMessageBox* Tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
