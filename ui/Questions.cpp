/*
 * Builds message boxes that delete themselves on close and block only their parent window and its
 * ancestors. Ask() and Tell() return right after open(), so an answer comes later through the
 * callback, and the returned pointer is good only until the box closes.
 */
#include "Questions.h"

#include <QPushButton>

namespace {
QMessageBox* MessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    auto* box = new QMessageBox(icon, title, text, QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    return box;
}
}  // namespace

QMessageBox* Ask(QWidget* parent, const QString& title, const QString& text, std::function<void(bool yes)> answered) {
    QMessageBox* box = MessageBox(parent, QMessageBox::Question, title, text);
    QPushButton* yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    // finished also comes when Escape closes the box; the clicked button is then the escape
    // button, so answered gets false.
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, yes, answered = std::move(answered)] { answered(box->clickedButton() == yes); });
    box->open();
    return box;
}

QMessageBox* Tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox* box = MessageBox(parent, icon, title, text);
    box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box->open();
    return box;
}
