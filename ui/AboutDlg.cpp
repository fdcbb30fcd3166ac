/*
 * Builds the about box on the platform form classes, in unscaled pixels. The form is styled and
 * sized first, then each control is created on it and placed by left, top, width and height. The
 * button closes the form with mrOk.
 */
#include "AboutDlg.h"

#include "DialogStyle.h"

using namespace platform;

TAboutDlg::TAboutDlg() {
    StyleDialog(*this, QStringLiteral("О программе"), 431, 257);

    Label1 = new TLabel(this, QStringLiteral("Zolvex v.1.00"));
    Label1->SetFont(QStringLiteral("Comic Sans MS"), 16);
    Label1->SetColor(QColor(255, 0, 255));
    Place(Label1, 156, 8, 118, 23);
    Label2 = new TLabel(this, QStringLiteral("Программист: Zolvex"));
    Label2->SetFont(QStringLiteral("Times New Roman"), 16, true);
    Place(Label2, 116, 32, 198, 19);
    Label3 = new TLabel(this, QStringLiteral("e-mail:zolvex@example.org"));
    Label3->SetFont(QStringLiteral("MS Sans Serif"), 13, false, true);
    Label3->SetColor(Qt::blue);
    Place(Label3, 118, 56, 195, 16);
    Bevel1 = new TBevel(this, TBevelShape::Box);
    Place(Bevel1, 15, 80, 401, 121);
    // One unbroken string, so it needs word wrap to fit; its box keeps 12 pixels from the bevel on
    // every side.
    Notice = new TLabel(this, QStringLiteral("Zolvex — свободно распространяемая игра. Её можно бесплатно копировать, "
                                             "устанавливать и дарить друзьям без ограничений. Программа "
                                             "распространяется «как есть», без каких-либо гарантий."));
    Notice->setWordWrap(true);
    Notice->setAlignment(Qt::AlignCenter);
    Place(Notice, 27, 92, 377, 97);
    OKBtn = AddCloseButton(*this, QStringLiteral("OK"), 178, 220);
    // Comes last, once StyleDialog has given the form its size.
    CenterOnScreen();
}
