/*
 * Builds the end-of-game dialog from a result. LookOf() turns the result into a caption, a text
 * with its place and three balls, and the constructor lays out frames, balls, label and button
 * from that. Coordinates are written for the unscaled 313 by 199 dialog and handed on together
 * with the zoom.
 */
#include "ResultDialog.h"

#include "DialogParts.h"
#include "Pictures.h"
#include "Spoken.h"

namespace {
struct TBall {
    const char* Resource;
    const char* Name;  // what a screen reader says
};

const TBall kRed{"ball_red", "Красный шар"};
const TBall kBlue{"ball_blue", "Синий шар"};
const TBall kHalf{"ball_half", "Шар, наполовину синий, наполовину красный"};

// Left, Middle and Right are positions on screen: a draw shows red at the left, the half ball in
// the middle and blue at the right.
struct TLook {
    QString Caption;
    QString Text;
    QRect TextPlace;
    TBall Left, Middle, Right;
};

TLook LookOf(TGameResult result) {
    const QString victory = QStringLiteral("Победа");
    const QString congratulation = QStringLiteral("Поздравляю с победой!");
    const QRect victoryText(96, 128, 121, 13);
    switch (result) {
    case TGameResult::RedWins: return {victory, congratulation, victoryText, kRed, kRed, kRed};
    case TGameResult::BlueWins: return {victory, congratulation, victoryText, kBlue, kBlue, kBlue};
    case TGameResult::Draw:
        return {QStringLiteral("Ничья!"), QStringLiteral("Поздравляю!"), {123, 128, 67, 13}, kRed, kHalf, kBlue};
    }
    // Reached only for a value outside the three cases; the look then has empty texts and null
    // ball names.
    return {};
}

void AddBall(QWidget& parent, const TBall& ball, QPoint topLeft, TZoom zoom) {
    auto* label = new QLabel(&parent);
    label->setPixmap(LoadPicture(QLatin1String(ball.Resource), zoom));
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(QString::fromUtf8(ball.Name));
    // The middle ball at (136, 56) lies inside the 57 by 57 frame at (128, 48), with 8 free at the
    // left, above and below, and 9 at the right.
    label->setGeometry(zoom(QRect(topLeft, QSize(40, 41))));
}
}  // namespace

TResultDialog::TResultDialog(TGameResult result, int red, int blue, QWidget* parent, TZoom zoom) : QDialog(parent) {
    const TLook look = LookOf(result);
    SetUpDialog(*this, look.Caption, {313, 199}, zoom);

    AddFrame(*this, QFrame::Box | QFrame::Sunken, {8, 8, 297, 145}, zoom);
    AddFrame(*this, QFrame::Panel | QFrame::Raised, {128, 48, 57, 57}, zoom);  // around the middle ball
    AddBall(*this, look.Middle, {136, 56}, zoom);
    AddBall(*this, look.Right, {256, 16}, zoom);
    AddBall(*this, look.Left, {16, 16}, zoom);
    QLabel* text = AddLabel(*this, look.Text, look.TextPlace, zoom);
    text->setAlignment(Qt::AlignCenter);
    // The counts go with the text, not into the dialog's description: a
    // screen reader that reads the description reads it in place of the
    // dialog's texts.
    text->setAccessibleName(look.Text + QLatin1Char(' ') + ResultSummary(result, red, blue));
    AddAcceptButton(*this, QStringLiteral("Спасибо"), {119, 164}, zoom);
}
