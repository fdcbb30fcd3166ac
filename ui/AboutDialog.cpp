/*
 * Builds the about box from fixed design coordinates, which the shared dialog helpers scale by the
 * zoom. SetUpDialog gives the window its size, colours and font; the labels, the frame and the
 * button are then added as children, which the dialog deletes with itself. Fonts are zoomed
 * separately, through their pixel heights.
 */
#include "AboutDialog.h"

#include "DialogFonts.h"
#include "DialogParts.h"

namespace {
void SetTextColour(QLabel& label, const QColor& colour) {
    // Changes one role in a copy of the label's palette, so its other colours stay as they were.
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}
}  // namespace

TAboutDialog::TAboutDialog(QWidget* parent, TZoom zoom) : QDialog(parent) {
    SetUpDialog(*this, QStringLiteral("О программе"), {431, 257}, zoom);

    QLabel* title = AddLabel(*this, QStringLiteral("Zolvex v.1.00"), {156, 8, 118, 23}, zoom);
    title->setFont(TitleFont(zoom(16)));
    SetTextColour(*title, QColor(255, 0, 255));

    QLabel* programmer = AddLabel(*this, QStringLiteral("Программист: Zolvex"), {116, 32, 198, 19}, zoom);
    QFont serif = SerifFont(zoom(16));
    serif.setBold(true);
    programmer->setFont(serif);

    QLabel* mail = AddLabel(*this, QStringLiteral("e-mail:zolvex@example.org"), {118, 56, 195, 16}, zoom);
    QFont underlined = DialogFont(zoom(13));
    underlined.setUnderline(true);
    mail->setFont(underlined);
    SetTextColour(*mail, Qt::blue);

    AddFrame(*this, QFrame::Panel | QFrame::Sunken, {15, 80, 401, 121}, zoom);
    // Lies 12 pixels inside the frame on every side: 15 + 12 = 27, 80 + 12 = 92, 401 - 24 = 377,
    // 121 - 24 = 97. Change the two together.
    QLabel* notice = AddLabel(*this,
                              QStringLiteral("Zolvex — свободно распространяемая игра. Её можно бесплатно копировать, "
                                             "устанавливать и дарить друзьям без ограничений. Программа "
                                             "распространяется «как есть», без каких-либо гарантий."),
                              {27, 92, 377, 97}, zoom);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);

    // Centred across the dialog: (431 - 75) / 2 = 178.
    AddAcceptButton(*this, QStringLiteral("OK"), {178, 220}, zoom);
}
