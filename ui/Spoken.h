#pragma once

#include "CellState.h"
#include "GameResult.h"
#include "MoveResult.h"
#include "PlayerKind.h"

#include <QString>

#include <optional>

// What the window says to assistive technology, in Russian.

// «Красный: клон из столбца 1, клетки 1 в столбец 1, клетку 2, захвачено 1»,
// with «, в том числе под курсором» when the cell cursor's ball was taken:
// a screen reader does not read the focused cell again when it changes.
QString MoveText(const TMoveResult& move, std::optional<TCellAddr> cursor = std::nullopt);
// «Игра окончена: красные 40, синие 21. Победа красных»
QString ResultText(TGameResult result, int red, int blue);
// What the result dialog's text adds for a screen reader: «Победа синих:
// синие 20, красные 17», «Ничья: красные 30, синие 30».
QString ResultSummary(TGameResult result, int red, int blue);
// «Подсказка: из столбца 5, клетки 3 в столбец 5, клетку 4»
QString HintText(TCellAddr from, TCellAddr to);

// «Ваш ход» for a person against a computer, else whose turn it is:
// «Ходит синий».
QString TurnText(TCellState turn, bool againstComputer);
// «Игра началась, ходит красный»
QString StartText(TCellState first);
// «Ход отменён: …» and «Ход повторён: …», naming the move.
QString UndoText(const TMoveResult& move);
QString RedoText(const TMoveResult& move);
// «Игра остановлена»
QString StopText();
// What setup changes: «Размер доски 4», «Первым ходит синий», «Синим
// играет ИИ 2», «Звук выключен».
QString SizeText(int size);
QString FirstText(TCellState side);
QString PlayerText(TCellState side, TPlayerKind kind);
QString SoundText(bool on);
// Two sentences said as one, for one announcement.
QString Sentences(const QString& first, const QString& second);

// A flag's name. In setup it tells who moves first; in a game, who is to
// move and who waits, with a computer side's level.
struct TFlagState {
    TCellState Side = csRed;
    TCellState Turn = csRed;
    bool Setup = true;
    TPlayerKind Player = TPlayerKind::Person;
};
QString FlagName(const TFlagState& flag);
