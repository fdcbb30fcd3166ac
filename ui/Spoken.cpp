#include "Spoken.h"

namespace {
// «столбца 1, клетки 2» and «столбец 1, клетку 2»: where a move starts and ends.
QString FromCell(TCellAddr cell) { return QStringLiteral("столбца %1, клетки %2").arg(cell.Col + 1).arg(cell.Idx + 1); }
QString ToCell(TCellAddr cell) { return QStringLiteral("столбец %1, клетку %2").arg(cell.Col + 1).arg(cell.Idx + 1); }
}  // namespace

QString MoveText(const TMoveResult& move) {
    return QStringLiteral("%1: %2 из %3 в %4, захвачено %5")
        .arg(move.Side == csRed ? QStringLiteral("Красный") : QStringLiteral("Синий"),
             move.Clone ? QStringLiteral("клон") : QStringLiteral("прыжок"), FromCell(move.From), ToCell(move.To))
        .arg(move.Captured.size());
}

QString ResultText(TGameResult result, int red, int blue) {
    const QString outcome = result == TGameResult::RedWins    ? QStringLiteral("Победа красных")
                            : result == TGameResult::BlueWins ? QStringLiteral("Победа синих")
                                                              : QStringLiteral("Ничья");
    return QStringLiteral("Игра окончена: красные %1, синие %2. %3").arg(red).arg(blue).arg(outcome);
}

QString HintText(TCellAddr from, TCellAddr to) {
    return QStringLiteral("Подсказка: из %1 в %2").arg(FromCell(from), ToCell(to));
}

QString FlagName(const TFlagState& flag) {
    const bool red = flag.Side == csRed;
    const bool turn = flag.Side == flag.Turn;
    if (flag.Setup)
        return QStringLiteral("%1 игрок%2")
            .arg(red ? QStringLiteral("Красный") : QStringLiteral("Синий"),
                 turn ? QStringLiteral(" ходит первым") : QString());
    const QString colour = red ? QStringLiteral("красный") : QStringLiteral("синий");
    QString name = turn ? QStringLiteral("Ходит %1").arg(colour)
                        : QStringLiteral("%1 ждёт хода").arg(red ? QStringLiteral("Красный") : QStringLiteral("Синий"));
    if (IsComputerKind(flag.Player)) name += QStringLiteral(", ИИ %1").arg(static_cast<int>(flag.Player));
    return name;
}
