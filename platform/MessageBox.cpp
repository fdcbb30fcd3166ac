/*
 * Shows a modal Qt message box and turns the button chosen into a TModalResult value, unless an
 * answerer is set, which then replies in its place.
 */
#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {
// Empty by default; setting an empty function brings the real boxes back.
TMessageAnswerer answerer;

QMessageBox::Icon QtIcon(TMsgIcon icon) {
    switch (icon) {
    case TMsgIcon::Warning: return QMessageBox::Warning;
    case TMsgIcon::Question: return QMessageBox::Question;
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

void SetMessageAnswerer(TMessageAnswerer a) { answerer = std::move(a); }

int MessageBox(QWidget* parent, const QString& text, const QString& title, TMsgIcon icon, TMsgButtons buttons) {
    if (answerer) return answerer({text, title, icon, buttons});

    QMessageBox box(QtIcon(icon), title, text, QMessageBox::NoButton, parent);
    if (buttons == TMsgButtons::Ok) {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        box.exec();
        // There is one button, so the result is the same however the box was closed.
        return mrOk;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape or closing the window counts as the second button and so gives mrNo.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? mrYes : mrNo;
}

}  // namespace platform
