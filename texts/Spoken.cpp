/*
 * Builds the Russian phrases announced for moves, turns, results, setup changes and flags. Small
 * helpers word a colour, a cell or a move, and the longer texts are put together from them.
 * TurnBeganText is the widest: it picks a lead by the cause of the turn, then adds the result, or
 * the score and the turn, through Sentences. The functions keep no state, so each text depends on
 * its arguments alone.
 */
#include "Spoken.h"

#include <QStringList>

#include <algorithm>

namespace {
// The lower-case form, for the middle of a sentence. A side other than csRed reads as blue, here
// and in the other texts.
QString Colour(TCellState side) { return side == csRed ? QStringLiteral("красный") : QStringLiteral("синий"); }

QString Way(TCellAddr from, TCellAddr to) { return CellText(from) + QStringLiteral(" → ") + CellText(to); }

QString Moves(const std::vector<TMoveResult>& moves) {
    QStringList texts;
    for (const TMoveResult& move : moves) texts << MoveText(move);
    // Semicolons part the moves because commas already part the captured cells within one.
    return texts.join(QStringLiteral("; "));
}
}  // namespace

// Cells are stored from 0 and spoken from 1: Col 4 and Idx 8 give «5,9».
QString CellText(TCellAddr cell) { return QStringLiteral("%1,%2").arg(cell.Col + 1).arg(cell.Idx + 1); }

QString MoveText(const TMoveResult& move, std::optional<TCellAddr> cursor) {
    QString text = QStringLiteral("%1: %2 %3")
                       .arg(move.Side == csRed ? QStringLiteral("Красный") : QStringLiteral("Синий"),
                            move.Clone ? QStringLiteral("клон") : QStringLiteral("прыжок"), Way(move.From, move.To));
    // Without captures the text ends here and the cursor is not looked at.
    if (move.Captured.empty()) return text;
    QStringList taken;
    for (TCellAddr cell : move.Captured) taken << CellText(cell);
    text += QStringLiteral(", взято %1: %2").arg(move.Captured.size()).arg(taken.join(QStringLiteral(", ")));
    const bool underCursor =
        cursor && std::find(move.Captured.begin(), move.Captured.end(), *cursor) != move.Captured.end();
    return underCursor ? text + QStringLiteral(", в том числе под курсором") : text;
}

QString ScoreText(int red, int blue) { return QStringLiteral("Счёт %1:%2").arg(red).arg(blue); }

QString StatusText(TCellState turn, bool setup, int red, int blue, int empty) {
    // Each later arg fills the lowest-numbered place still left, so the calls must stay in the
    // order red, blue, empty.
    return QStringLiteral("%1 %2. Красные %3, синие %4, свободно %5")
        .arg(setup ? QStringLiteral("Первым ходит") : QStringLiteral("Ходит"), Colour(turn))
        .arg(red)
        .arg(blue)
        .arg(empty);
}

QString CountName(TCellState side, int count) {
    return QStringLiteral("%1: %2").arg(side == csRed ? QStringLiteral("Красные") : QStringLiteral("Синие")).arg(count);
}

namespace {
QString Outcome(TGameResult result) {
    return result == TGameResult::RedWins    ? QStringLiteral("Победа красных")
           : result == TGameResult::BlueWins ? QStringLiteral("Победа синих")
                                             : QStringLiteral("Ничья");
}
}  // namespace

QString ResultText(TGameResult result, int red, int blue) {
    return QStringLiteral("Игра окончена: красные %1, синие %2. %3").arg(red).arg(blue).arg(Outcome(result));
}

QString ResultSummary(TGameResult result, int red, int blue) {
    // Each count is worded together with its colour, so that the winner's can be named first. With
    // red 17 and blue 20, a blue win reads «Победа синих: синие 20, красные 17»; a draw keeps red
    // first.
    const QString redCount = QStringLiteral("красные %1").arg(red);
    const QString blueCount = QStringLiteral("синие %1").arg(blue);
    switch (result) {
    case TGameResult::RedWins: return QStringLiteral("Победа красных: %1, %2").arg(redCount, blueCount);
    case TGameResult::BlueWins: return QStringLiteral("Победа синих: %1, %2").arg(blueCount, redCount);
    case TGameResult::Draw: break;
    }
    return QStringLiteral("Ничья: %1, %2").arg(redCount, blueCount);
}

QString HintText(TCellAddr from, TCellAddr to) { return QStringLiteral("Подсказка: ") + Way(from, to); }

// Against a computer the side is not named, and the turn argument goes unused.
QString TurnText(TCellState turn, bool againstComputer) {
    if (againstComputer) return QStringLiteral("Ваш ход");
    return QStringLiteral("Ходит %1").arg(turn == csRed ? QStringLiteral("красный") : QStringLiteral("синий"));
}

QString StartText(TCellState first) {
    return QStringLiteral("Игра началась, ходит %1")
        .arg(first == csRed ? QStringLiteral("красный") : QStringLiteral("синий"));
}

QString UndoText(const std::vector<TMoveResult>& moves) {
    if (moves.empty()) return QStringLiteral("Нечего отменять");
    return (moves.size() == 1 ? QStringLiteral("Ход отменён: ") : QStringLiteral("Ходы отменены: ")) + Moves(moves);
}

QString RedoText(const std::vector<TMoveResult>& moves) {
    if (moves.empty()) return QStringLiteral("Нечего повторять");
    return (moves.size() == 1 ? QStringLiteral("Ход повторён: ") : QStringLiteral("Ходы повторены: ")) + Moves(moves);
}

QString TurnBeganText(const TTurnSpeech& turn) {
    const TTurnStart& start = turn.Start;
    QString lead;
    switch (start.Cause) {
    case TTurnCause::Start: lead = StartText(turn.Turn); break;
    // A Move start must carry at least one move, as front() on an empty list is undefined. Undo
    // and Redo take an empty list and say that there was nothing to do.
    case TTurnCause::Move: lead = MoveText(start.Moves.front(), turn.Cursor); break;
    case TTurnCause::Undo: lead = UndoText(start.Moves); break;
    case TTurnCause::Redo: lead = RedoText(start.Moves); break;
    case TTurnCause::Load: lead = LoadedGameText(turn.ComingMove, turn.Turn, turn.Red, turn.Blue); break;
    }
    // An ended game gets its result instead of the score and the turn, whoever would be next to
    // move.
    if (start.Ended) return Sentences(lead, ResultText(*start.Ended, turn.Red, turn.Blue));
    // True when the lead has already said all that is needed. A start between two persons is only
    // «Игра началась, ходит красный»; against a computer, with 3 balls each, it goes on with «.
    // Счёт 3:3. Ваш ход».
    const bool told = start.Cause == TTurnCause::Load || (start.Cause == TTurnCause::Start && !turn.AgainstComputer);
    if (!turn.PersonToMove || told) return lead;
    return Sentences(lead, Sentences(ScoreText(turn.Red, turn.Blue), TurnText(turn.Turn, turn.AgainstComputer)));
}

QString LoadedGameText(int move, TCellState turn, int red, int blue) {
    return QStringLiteral("Открыта игра: ход %1, ходит %2, счёт %3:%4").arg(move).arg(Colour(turn)).arg(red).arg(blue);
}

QString LoadedLayoutText(int size, TCellState first) {
    return QStringLiteral("Открыта расстановка: размер доски %1, первым ходит %2").arg(size).arg(Colour(first));
}

QString LoadedFinishedText(TGameResult result, int red, int blue) {
    return QStringLiteral("Открыта оконченная игра: красные %1, синие %2. %3").arg(red).arg(blue).arg(Outcome(result));
}

QString SelectedText(int clones, int jumps) {
    return QStringLiteral("Выбран: клон %1, прыжок %2").arg(clones).arg(jumps);
}

QString RefusedText() { return QStringLiteral("нельзя"); }

QString EdgeText() { return QStringLiteral("край"); }

// The last percent sign has no digit after it, so arg leaves it in the text.
QString ZoomText(int percent) { return QStringLiteral("Масштаб %1 %").arg(percent); }

QString SavedText(const QString& fileName) { return QStringLiteral("Сохранено: ") + fileName; }

QString StopText() { return QStringLiteral("Игра остановлена"); }

QString SizeText(int size) { return QStringLiteral("Размер доски %1").arg(size); }

QString FirstText(TCellState side) {
    return QStringLiteral("Первым ходит %1").arg(side == csRed ? QStringLiteral("красный") : QStringLiteral("синий"));
}

QString PlayerText(TCellState side, TPlayerKind kind) {
    // A level is asked for only when the kind is a computer.
    const QString who = IsComputerKind(kind) ? QStringLiteral("ИИ %1").arg(NumberOf(kind)) : QStringLiteral("человек");
    return QStringLiteral("%1 играет %2").arg(side == csRed ? QStringLiteral("Красным") : QStringLiteral("Синим"), who);
}

QString SoundText(bool on) { return on ? QStringLiteral("Звук включен") : QStringLiteral("Звук выключен"); }

// Puts «. » between the two and adds no full stop at the end, so results can be nested. An empty
// part drops out without leaving a stray separator.
QString Sentences(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    return first + QStringLiteral(". ") + second;
}

QString FlagName(const TFlagState& flag) {
    const bool red = flag.Side == csRed;
    // In setup the same comparison means that this side moves first, in a game that it is to move
    // now.
    const bool turn = flag.Side == flag.Turn;
    // Setup returns before the player is looked at, so a computer's level is named only during a
    // game.
    if (flag.Setup)
        return QStringLiteral("%1 игрок%2")
            .arg(red ? QStringLiteral("Красный") : QStringLiteral("Синий"),
                 turn ? QStringLiteral(" ходит первым") : QString());
    const QString colour = red ? QStringLiteral("красный") : QStringLiteral("синий");
    QString name = turn ? QStringLiteral("Ходит %1").arg(colour)
                        : QStringLiteral("%1 ждёт хода").arg(red ? QStringLiteral("Красный") : QStringLiteral("Синий"));
    // The number spoken is the enumerator's own value, so renumbering TPlayerKind would change
    // this text.
    if (IsComputerKind(flag.Player)) name += QStringLiteral(", ИИ %1").arg(static_cast<int>(flag.Player));
    return name;
}
