/*
 * Builds the rules dialog in its constructor: two sunken frames, the rules text in labels placed
 * by hand over them, and an accept button. Places are given as x, y, width and height before
 * zooming, and the helpers take the zoom along with them. The class keeps no members of its own,
 * so a changed text or place is changed here alone.
 */
#include "RulesDialog.h"

#include "DialogParts.h"

#include <QPushButton>

namespace {
struct TRulesText {
    QString Text;
    // Across only; the loop below adds the top alignment.
    Qt::Alignment Alignment;
    QRect Place;
};
}  // namespace

TRulesDialog::TRulesDialog(QWidget* parent, TZoom zoom) : QDialog(parent) {
    SetUpDialog(*this, QStringLiteral("Правила"), {409, 303}, zoom);

    // The frames are made before the labels, as Qt stacks later children over earlier ones. Both
    // run from 8 to 401 across the dialog's width of 409, which leaves 8 on either side.
    AddFrame(*this, QFrame::Panel | QFrame::Sunken, {8, 8, 393, 81}, zoom);     // the goal
    AddFrame(*this, QFrame::Panel | QFrame::Sunken, {8, 104, 393, 150}, zoom);  // setting up
    // The goal is one sentence over the first two labels.
    const TRulesText texts[] = {
        {QStringLiteral("Цель игры: занять наибольшую область. Игроки ходят по очереди, флажок игрока, который ходит, "
                        "подсвечен. Нажав на шар, можно увидеть область, куда Вы можете сходить. Если игрок ходит в "
                        "соседнюю ячейку, то его шар"),
         Qt::AlignHCenter,
         {8, 8, 393, 41}},
        {QStringLiteral("копируется, иначе он перемещается. Если после хода рядом с Вашим шаром оказываются шары "
                        "противника, то они переходят к Вам. Игра идет до заполнения всего поля или блокировки одного "
                        "из игроков."),
         Qt::AlignHCenter,
         {8, 48, 385, 49}},
        {QStringLiteral("В режиме настройки Вы можете сделать следующее: Нажав левой кнопкой на любой ячейке поля вы "
                        "можете поставить синий/красный шар. Нажав правой кнопкой на любой ячейке поля вы можете "
                        "сделать ее пустой (без шара) или выбитой (в нее нельзя будет сделать ход). "),
         Qt::AlignLeft,
         {8, 104, 393, 55}},
        {QStringLiteral("Нажав на флажок, Вы можете установить кто будет ходить первым. Также Вы можете выбрать кто "
                        "будет играть за каждого из игроков: Человек или Искусственный интеллект (ИИ). Заложен ИИ "
                        "следующих уровней:"),
         Qt::AlignLeft,
         {8, 157, 401, 41}},
        {QStringLiteral("1 - Жадный, его обыграть легче всего;\n2 - Умный, равный для человека соперник;"),
         Qt::AlignLeft,
         {8, 197, 385, 27}},
        {QStringLiteral("3 - Хитрый, его обыграть довольно сложно, даже мне пока не удалось его обыграть."),
         Qt::AlignLeft,
         {8, 223, 385, 27}},
    };
    for (const TRulesText& text : texts) {
        QLabel* label = AddLabel(*this, text.Text, text.Place, zoom);
        // The label's place is fixed, so a long text has to break into lines inside it.
        label->setWordWrap(true);
        // Without AlignTop a label centres its text in its height, and a sentence split between
        // two labels could show a gap in the middle.
        label->setAlignment(text.Alignment | Qt::AlignTop);
    }
    // Its top at 268 leaves 14 below the second frame, which ends at 104 + 150 = 254.
    QPushButton* ok = AddAcceptButton(*this, QStringLiteral("OK"), {167, 268}, zoom);
    // The keys, for play without a mouse: a screen reader reads them with the
    // button that has the focus, and the drawn dialog keeps its layout.
    ok->setAccessibleDescription(
        QStringLiteral("С клавиатуры: стрелки ведут курсор по клеткам, пробел или Enter действуют как левая кнопка, "
                       "Delete как правая. PageDown и PageUp ведут к следующему и предыдущему своему шару, N к шару, "
                       "которому есть куда ходить. I говорит, чей ход и счёт, H даёт подсказку, Ctrl+Z и Ctrl+Y "
                       "отменяют и повторяют ход, Ctrl+N начинает и заканчивает игру."));
}
