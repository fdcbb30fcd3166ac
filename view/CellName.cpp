/*
 * Puts one cell into Russian words, reading everything from the flow and keeping nothing. CellName
 * gives the place and state and, while a ball is selected, what a press there would do. CellMarks
 * separately joins the marks of the last move and the hint.
 */
#include "CellName.h"

#include "GameFlow.h"
#include "Geometry.h"

#include <QStringList>

namespace {
// The state's value is the index, so the order must follow TCellState.
const char* const kStates[] = {"красный шар", "синий шар", "пусто", "выбит"};  // by cell state
}  // namespace

QString CellStateName(TCellState state) { return QString::fromUtf8(kStates[state]); }

QString CellName(const TGameFlow& flow, TCellAddr cell) {
    QString name = QStringLiteral("столбец %1, клетка %2: %3")
                       .arg(cell.Col + 1)
                       .arg(cell.Idx + 1)
                       .arg(CellStateName(flow.Shown(cell)));
    const auto selected = flow.Selected();
    if (!selected) return name;
    if (*selected == cell) return name + QStringLiteral(", выбран");
    if (!flow.Game().IsLegal(*selected, cell)) return name;
    // The move is already known to be legal, so distance 1 means a clone and any other distance a
    // jump.
    const bool clone = TGeometry::For(flow.Game().Size()).Distance(*selected, cell) == 1;
    return name + (clone ? QStringLiteral(", можно клонировать сюда") : QStringLiteral(", можно прыгнуть сюда"));
}

QString CellMarks(const TGameFlow& flow, TCellAddr cell) {
    QStringList marks;
    if (const auto& last = flow.Game().LastMove()) {
        if (last->To == cell) marks << QStringLiteral("последний ход сюда");
        // Only a jump marks its origin.
        if (!last->Clone && last->From == cell) marks << QStringLiteral("последний ход отсюда");
    }
    if (const auto hint = flow.Hint()) {
        if (hint->From == cell) marks << QStringLiteral("подсказка: этот шар");
        if (hint->To == cell) marks << QStringLiteral("подсказка: сюда");
    }
    return marks.join(QStringLiteral(", "));
}
