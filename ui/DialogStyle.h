#pragma once

#include "Form.h"

// The look every dialog of the program shares: a dialog border, the
// button-face colour and the default font.
inline void StyleDialog(platform::TForm& form, const QString& caption, int clientWidth, int clientHeight) {
    form.SetBorderStyle(platform::TBorderStyle::Dialog);
    form.SetClientSize(clientWidth, clientHeight);
    form.SetColor(form.palette().color(QPalette::Button));
    form.SetDefaultFont(QStringLiteral("MS Sans Serif"), 11);
    form.setWindowTitle(caption);
}
