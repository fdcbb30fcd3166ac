/*
 * Builds the rules dialog from a single string constant. The constructor splits it at its newlines
 * and pairs line k with entry k of a table of label members, alignments and places, so lines and
 * table entries must keep the same number and order. The bevels, the close button and the centring
 * follow once the labels exist.
 */
#include "RulesDlg.h"

#include "DialogStyle.h"

using namespace platform;

namespace {
// One text a line, for the six labels in order; the first two are one
// sentence split over two labels. In the fifth, %1 is the run of spaces
// that pushes its second item onto the second line.
const char* const kTexts =
    R"(Цель игры: занять наибольшую область. Игроки ходят по очереди, флажок игрока, который ходит, подсвечен. Нажав на шар, можно увидеть область, куда Вы можете сходить. Если игрок ходит в соседнюю ячейку, то его шар
копируется, иначе он перемещается. Если после хода рядом с Вашим шаром оказываются шары противника, то они переходят к Вам. Игра идет до заполнения всего поля или блокировки одного из игроков.
В режиме настройки Вы можете сделать следующее: Нажав левой кнопкой на любой ячейке поля вы можете поставить синий/красный шар. Нажав правой кнопкой на любой ячейке поля вы можете сделать ее пустой (без шара) или выбитой (в нее нельзя будет сделать ход). 
Нажав на флажок, Вы можете установить кто будет ходить первым. Также Вы можете выбрать кто будет играть за каждого из игроков: Человек или Искусственный интеллект (ИИ). Заложен ИИ следующих уровней:
1 - Жадный, его обыграть легче всего;%1 2 - Умный, равный для человека соперник;
3 - Хитрый, его обыграть довольно сложно, даже мне пока не удалось его обыграть.)";
}  // namespace

TRulesDlg::TRulesDlg() {
    StyleDialog(*this, QStringLiteral("Правила"), 409, 303);

    // Label refers to the dialog's own pointer member, so creating a label through the table also
    // sets Label1 to Label6.
    struct TPlacedLabel {
        TLabel*& Label;
        Qt::Alignment Alignment;
        QRect Place;
    };
    const TPlacedLabel labels[] = {
        {Label1, Qt::AlignHCenter, {8, 8, 393, 41}}, {Label2, Qt::AlignHCenter, {8, 48, 385, 49}},
        {Label3, Qt::AlignLeft, {8, 104, 393, 55}},  {Label4, Qt::AlignLeft, {8, 157, 401, 41}},
        {Label5, Qt::AlignLeft, {8, 197, 385, 27}},  {Label6, Qt::AlignLeft, {8, 223, 385, 27}},
    };
    // The 60 spaces are put in before the split. A newline in their place would make a seventh
    // piece and leave the sixth label with the second half of the fifth text.
    const QStringList texts = QString::fromUtf8(kTexts).arg(QString(60, QLatin1Char(' '))).split(QLatin1Char('\n'));
    // k runs from 0 to 5. The bound comes from labels alone, so texts must have at least six
    // entries.
    for (std::size_t k = 0; k < std::size(labels); ++k) {
        // The table is const, but the pointer its reference leads to is not, so it can be assigned
        // here.
        TLabel*& label = labels[k].Label;
        label = new TLabel(this, texts[static_cast<qsizetype>(k)]);
        label->setWordWrap(true);
        label->setAlignment(labels[k].Alignment | Qt::AlignTop);
        Place(label, labels[k].Place.x(), labels[k].Place.y(), labels[k].Place.width(), labels[k].Place.height());
    }
    Bevel1 = new TBevel(this, TBevelShape::Box);
    Place(Bevel1, 8, 8, 393, 81);
    Bevel2 = new TBevel(this, TBevelShape::Box);
    Place(Bevel2, 8, 104, 393, 150);
    OKBtn = AddCloseButton(*this, QStringLiteral("OK"), 167, 268);
    CenterOnScreen();
}
