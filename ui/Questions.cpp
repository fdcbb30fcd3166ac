#include "Questions.h"

#include "CompositorModality.h"
#include "DialogFonts.h"
#include "Placement.h"
#include "ZoomedStyle.h"

#include <QPushButton>

namespace {
QMessageBox* MessageBox(QWidget* parent, TZoom zoom, QMessageBox::Icon icon, const QString& title,
                        const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal, a dialog with its title bar: QMessageBox turns a
    // window-modal box into a frameless sheet. open() still ties it to the
    // parent.
    box->setWindowModality(Qt::ApplicationModal);
    TellCompositorWhenModal(*box);
    box->setFont(zoom(DialogFont()));
    // The icon, margins and spacing at the zoom; the buttons follow the box's font.
    if (!zoom.IsDesign())
        box->setStyle(
            new TZoomedStyle(zoom,
                             {QStyle::PM_MessageBoxIconSize, QStyle::PM_LayoutLeftMargin, QStyle::PM_LayoutTopMargin,
                              QStyle::PM_LayoutRightMargin, QStyle::PM_LayoutBottomMargin,
                              QStyle::PM_LayoutHorizontalSpacing, QStyle::PM_LayoutVerticalSpacing},
                             box));
    box->setIcon(icon);  // its picture at the style's size
    return box;
}
// Centred on the window by both frames, as the clip is: the box knows its
// size only once shown.
void Show(QMessageBox* box, QWidget* parent) {
    box->open();
    if (parent) CenterByFrame(*box, CurrentFrame(*parent->window()));
}
}  // namespace

QMessageBox* Ask(QWidget* parent, TZoom zoom, const QString& title, const QString& text,
                 std::function<void(bool yes)> answered) {
    QMessageBox* box = MessageBox(parent, zoom, QMessageBox::Question, title, text);
    QPushButton* yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, yes, answered = std::move(answered)] { answered(box->clickedButton() == yes); });
    Show(box, parent);
    return box;
}

QMessageBox* Tell(QWidget* parent, TZoom zoom, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox* box = MessageBox(parent, zoom, icon, title, text);
    box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    Show(box, parent);
    return box;
}
