#pragma once

#include "CellState.h"
#include "GameResult.h"
#include "MoveResult.h"
#include "PlayerKind.h"

#include <QString>

// What the window says to assistive technology, in Russian.

// «Красный: клон из столбца 1, клетки 1 в столбец 1, клетку 2, захвачено 1»
QString MoveText(const TMoveResult& move);
// «Игра окончена: красные 40, синие 21. Победа красных»
QString ResultText(TGameResult result, int red, int blue);
// «Подсказка: из столбца 5, клетки 3 в столбец 5, клетку 4»
QString HintText(TCellAddr from, TCellAddr to);

// A flag's name. In setup it tells who moves first; in a game, who is to
// move and who waits, with a computer side's level.
struct TFlagState {
    TCellState Side = csRed;
    TCellState Turn = csRed;
    bool Setup = true;
    TPlayerKind Player = TPlayerKind::Person;
};
QString FlagName(const TFlagState& flag);
