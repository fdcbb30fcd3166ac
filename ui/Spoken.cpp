/*
 * Turns moves, results, turns and settings into Russian sentences by filling the placeholders of
 * fixed templates. The functions keep no state, so when and whether something is said is up to the
 * caller. MoveText is the base for the undo and redo wording, and two cell helpers give the start
 * and the end of a move their different grammatical cases. Where a side is named it is compared
 * with csRed, so any other value reads as blue.
 */
#include "Spoken.h"

#include <algorithm>

namespace {
// «столбца 1, клетки 2» and «столбец 1, клетку 2»: where a move starts and ends.
QString FromCell(TCellAddr cell) { return QStringLiteral("столбца %1, клетки %2").arg(cell.Col + 1).arg(cell.Idx + 1); }
// Cells count from zero in the program and from one in speech: Col 4, Idx 3 is read as column 5,
// cell 4.
QString ToCell(TCellAddr cell) { return QStringLiteral("столбец %1, клетку %2").arg(cell.Col + 1).arg(cell.Idx + 1); }
}  // namespace

// Without a cursor, or with one on a cell that was not captured, the sentence ends after the
// count.
QString MoveText(const TMoveResult& move, std::optional<TCellAddr> cursor) {
    // The four texts go in through one call, which fills %1 to %4 in a single pass; the count then
    // takes the remaining %5.
    const QString text =
        QStringLiteral("%1: %2 из %3 в %4, захвачено %5")
            .arg(move.Side == csRed ? QStringLiteral("Красный") : QStringLiteral("Синий"),
                 move.Clone ? QStringLiteral("клон") : QStringLiteral("прыжок"), FromCell(move.From), ToCell(move.To))
            .arg(move.Captured.size());
    // An empty optional stops the && before *cursor is reached.
    const bool underCursor =
        cursor && std::find(move.Captured.begin(), move.Captured.end(), *cursor) != move.Captured.end();
    return underCursor ? text + QStringLiteral(", в том числе под курсором") : text;
}

QString ResultText(TGameResult result, int red, int blue) {
    // Whatever is not a win for either side reads as a draw.
    const QString outcome = result == TGameResult::RedWins    ? QStringLiteral("Победа красных")
                            : result == TGameResult::BlueWins ? QStringLiteral("Победа синих")
                                                              : QStringLiteral("Ничья");
    return QStringLiteral("Игра окончена: красные %1, синие %2. %3").arg(red).arg(blue).arg(outcome);
}

// Each count is worded first, so the winner's can lead by a swap of arguments: red 17, blue 20 and
// BlueWins puts blue's 20 before red's 17. A draw keeps red first.
QString ResultSummary(TGameResult result, int red, int blue) {
    const QString redCount = QStringLiteral("красные %1").arg(red);
    const QString blueCount = QStringLiteral("синие %1").arg(blue);
    switch (result) {
    case TGameResult::RedWins: return QStringLiteral("Победа красных: %1, %2").arg(redCount, blueCount);
    case TGameResult::BlueWins: return QStringLiteral("Победа синих: %1, %2").arg(blueCount, redCount);
    // Draw leaves the switch for the return below, so the function has a value on every path.
    case TGameResult::Draw: break;
    }
    return QStringLiteral("Ничья: %1, %2").arg(redCount, blueCount);
}

QString HintText(TCellAddr from, TCellAddr to) {
    return QStringLiteral("Подсказка: из %1 в %2").arg(FromCell(from), ToCell(to));
}

// Against a computer the side is ignored, so call it then only when the person is to move.
QString TurnText(TCellState turn, bool againstComputer) {
    if (againstComputer) return QStringLiteral("Ваш ход");
    return QStringLiteral("Ходит %1").arg(turn == csRed ? QStringLiteral("красный") : QStringLiteral("синий"));
}

QString StartText(TCellState first) {
    return QStringLiteral("Игра началась, ходит %1")
        .arg(first == csRed ? QStringLiteral("красный") : QStringLiteral("синий"));
}

// No cursor is passed on, so the words about the cursor never appear here.
QString UndoText(const TMoveResult& move) { return QStringLiteral("Ход отменён: %1").arg(MoveText(move)); }

QString RedoText(const TMoveResult& move) { return QStringLiteral("Ход повторён: %1").arg(MoveText(move)); }

QString StopText() { return QStringLiteral("Игра остановлена"); }

QString SizeText(int size) { return QStringLiteral("Размер доски %1").arg(size); }

QString FirstText(TCellState side) {
    return QStringLiteral("Первым ходит %1").arg(side == csRed ? QStringLiteral("красный") : QStringLiteral("синий"));
}

// The enum's number is spoken as the level, so the values of the computer kinds must stay equal to
// the levels.
QString PlayerText(TCellState side, TPlayerKind kind) {
    const QString who =
        IsComputerKind(kind) ? QStringLiteral("ИИ %1").arg(static_cast<int>(kind)) : QStringLiteral("человек");
    return QStringLiteral("%1 играет %2").arg(side == csRed ? QStringLiteral("Красным") : QStringLiteral("Синим"), who);
}

QString SoundText(bool on) { return on ? QStringLiteral("Звук включен") : QStringLiteral("Звук выключен"); }

// An empty part is dropped together with the separator; two empty parts give an empty string.
QString Sentences(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    return first + QStringLiteral(". ") + second;
}

QString FlagName(const TFlagState& flag) {
    const bool red = flag.Side == csRed;
    const bool turn = flag.Side == flag.Turn;
    // Setup returns early: it marks the first mover and leaves the player's kind out.
    if (flag.Setup)
        return QStringLiteral("%1 игрок%2")
            .arg(red ? QStringLiteral("Красный") : QStringLiteral("Синий"),
                 turn ? QStringLiteral(" ходит первым") : QString());
    const QString colour = red ? QStringLiteral("красный") : QStringLiteral("синий");
    QString name = turn ? QStringLiteral("Ходит %1").arg(colour)
                        : QStringLiteral("%1 ждёт хода").arg(red ? QStringLiteral("Красный") : QStringLiteral("Синий"));
    // The level follows whether the side moves or waits: blue at level 2, waiting, gives «Синий
    // ждёт хода, ИИ 2».
    if (IsComputerKind(flag.Player)) name += QStringLiteral(", ИИ %1").arg(static_cast<int>(flag.Player));
    return name;
}
