/*
 * Builds the red victory dialog and derives the blue victory and the draw from it. The TRedF
 * constructor creates and places every control and runs first, so the derived constructors can
 * then replace the pictures and, for a draw, the title, text and label place.
 */
#include "ResultDialogs.h"

#include "DialogStyle.h"

using namespace platform;

namespace {
void ShowBall(TImage* image, const QString& resource) {
    TBitmap ball;
    ball.LoadFromResourceName(resource);
    ball.Transparent = true;
    image->SetPicture(ball);
}
}  // namespace

TRedF::TRedF() {
    StyleDialog(*this, QStringLiteral("Победа"), 313, 199);

    Bevel1 = new TBevel(this, TBevelShape::Frame);
    Place(Bevel1, 8, 8, 297, 145);
    Bevel2 = new TBevel(this, TBevelShape::RaisedBox);
    Place(Bevel2, 128, 48, 57, 57);
    Image1 = new TImage(this);
    Place(Image1, 136, 56, 40, 41);
    Image2 = new TImage(this);
    Place(Image2, 256, 16, 40, 41);
    Image3 = new TImage(this);
    Place(Image3, 16, 16, 40, 41);
    SetBalls(QStringLiteral("ball_red"), QStringLiteral("ball_red"), QStringLiteral("ball_red"));
    Label1 = new TLabel(this, QStringLiteral("Поздравляю с победой!"));
    Label1->setAlignment(Qt::AlignCenter);
    Place(Label1, 96, 128, 121, 13);
    OKBtn = AddCloseButton(*this, QStringLiteral("Спасибо"), 119, 164);
    CenterOnScreen();
}

// The order is middle, right, left, as Image1 to Image3 are placed; the draw's half, blue, red
// therefore reads red, half, blue on screen.
void TRedF::SetBalls(const QString& middle, const QString& right, const QString& left) {
    ShowBall(Image1, middle);
    ShowBall(Image2, right);
    ShowBall(Image3, left);
}

TBlueF::TBlueF() { SetBalls(QStringLiteral("ball_blue"), QStringLiteral("ball_blue"), QStringLiteral("ball_blue")); }

TBlueRed::TBlueRed() {
    setWindowTitle(QStringLiteral("Ничья!"));
    SetBalls(QStringLiteral("ball_half"), QStringLiteral("ball_blue"), QStringLiteral("ball_red"));
    Label1->setText(QStringLiteral("Поздравляю!"));
    // The narrower label keeps its centre: 123 + 67 / 2 and 96 + 121 / 2 are both 156.5, half the
    // dialog's width of 313.
    Place(Label1, 123, 128, 67, 13);
}
