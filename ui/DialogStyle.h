#pragma once

#include "Controls.h"
#include "Form.h"
#include "MessageBox.h"

// The look every dialog of the program shares: a dialog border, the
// button-face colour and the default font.
inline void StyleDialog(platform::TForm& form, const QString& caption, int clientWidth, int clientHeight) {
    form.SetBorderStyle(platform::TBorderStyle::Dialog);
    form.SetClientSize(clientWidth, clientHeight);
    form.SetColor(form.palette().color(QPalette::Button));
    form.SetDefaultFont(QStringLiteral("MS Sans Serif"), 11);
    form.setWindowTitle(caption);
}

// The dialog's default button, 75 x 25, which closes it.
inline platform::TButton* AddCloseButton(platform::TForm& form, const QString& caption, int left, int top) {
    auto* button = new platform::TButton(&form, caption, true);
    form.Place(button, left, top, 75, 25);
    button->OnClick = [&form] { form.SetModalResult(platform::mrOk); };
    return button;
}
