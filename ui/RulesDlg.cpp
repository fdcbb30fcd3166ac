#include "RulesDlg.h"

#include "DialogStyle.h"

using namespace platform;

namespace {
TLabel* WrappedLabel(TForm* form, const QString& text, Qt::Alignment alignment, int left, int top, int width, int height) {
    auto* label = new TLabel(form, text);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    form->Place(label, left, top, width, height);
    return label;
}
}  // namespace

TRulesDlg::TRulesDlg() {
    StyleDialog(*this, QStringLiteral("Правила"), 409, 303);

    // One sentence split over the first two labels.
    Label1 = WrappedLabel(this,
                          QStringLiteral("Цель игры: занять наибольшую область. Игроки ходят по очереди, флажок игрока, "
                                         "который ходит, подсвечен. Нажав на шар, можно увидеть область, куда Вы можете "
                                         "сходить. Если игрок ходит в соседнюю ячейку, то его шар"),
                          Qt::AlignHCenter, 8, 8, 393, 41);
    Label2 = WrappedLabel(this,
                          QStringLiteral("копируется, иначе он перемещается. Если после хода рядом с Вашим шаром "
                                         "оказываются шары противника, то они переходят к Вам. Игра идет до заполнения "
                                         "всего поля или блокировки одного из игроков."),
                          Qt::AlignHCenter, 8, 48, 385, 49);
    Bevel1 = new TBevel(this, TBevelShape::Box);
    Place(Bevel1, 8, 8, 393, 81);
    Label3 = WrappedLabel(this,
                          QStringLiteral("В режиме настройки Вы можете сделать следующее: Нажав левой кнопкой на любой "
                                         "ячейке поля вы можете поставить синий/красный шар. Нажав правой кнопкой на "
                                         "любой ячейке поля вы можете сделать ее пустой (без шара) или выбитой (в нее "
                                         "нельзя будет сделать ход). "),
                          Qt::AlignLeft, 8, 104, 393, 55);
    Label4 = WrappedLabel(this,
                          QStringLiteral("Нажав на флажок, Вы можете установить кто будет ходить первым. Также Вы можете "
                                         "выбрать кто будет играть за каждого из игроков: Человек или Искусственный "
                                         "интеллект (ИИ). Заложен ИИ следующих уровней:"),
                          Qt::AlignLeft, 8, 157, 401, 41);
    // The run of spaces pushes the second item onto the second line.
    Label5 = WrappedLabel(this,
                          QStringLiteral("1 - Жадный, его обыграть легче всего;") + QString(61, QLatin1Char(' ')) +
                              QStringLiteral("2 - Умный, равный для человека соперник;"),
                          Qt::AlignLeft, 8, 197, 385, 27);
    Label6 = WrappedLabel(this,
                          QStringLiteral("3 - Хитрый, его обыграть довольно сложно, даже мне пока не удалось его обыграть."),
                          Qt::AlignLeft, 8, 223, 385, 27);
    Bevel2 = new TBevel(this, TBevelShape::Box);
    Place(Bevel2, 8, 104, 393, 150);
    OKBtn = AddCloseButton(*this, QStringLiteral("OK"), 167, 268);
    CenterOnScreen();
}
