#pragma once

#include "CellState.h"
#include "GameResult.h"
#include "MoveResult.h"
#include "PlayerKind.h"
#include "TurnStart.h"

#include <QString>

#include <optional>
#include <vector>

// What the window says to assistive technology, in Russian.

// A cell as a move names it, column then cell from 1: «5,9».
QString CellText(TCellAddr cell);
// «Красный: клон 5,9 → 5,8, взято 2: 6,8, 4,8», without «взято» when
// nothing was taken, and with «, в том числе под курсором» when the cell
// cursor's ball was: a screen reader does not read the focused cell again
// when it changes.
QString MoveText(const TMoveResult& move, std::optional<TCellAddr> cursor = std::nullopt);
// The counts as the turn carries them, red first: «Счёт 15:12».
QString ScoreText(int red, int blue);
// What the status key says: «Ходит красный. Красные 15, синие 18, свободно
// 28»; in setup «Первым ходит …».
QString StatusText(TCellState turn, bool setup, int red, int blue, int empty);
// A count label's name: «Красные: 15».
QString CountName(TCellState side, int count);
// «Игра окончена: красные 40, синие 21. Победа красных»
QString ResultText(TGameResult result, int red, int blue);
// What the result dialog's text adds for a screen reader: «Победа синих:
// синие 20, красные 17», «Ничья: красные 30, синие 30».
QString ResultSummary(TGameResult result, int red, int blue);
// «Подсказка: 5,3 → 5,4»
QString HintText(TCellAddr from, TCellAddr to);

// «Ваш ход» for a person against a computer, else whose turn it is:
// «Ходит синий».
QString TurnText(TCellState turn, bool againstComputer);
// «Игра началась, ходит красный»
QString StartText(TCellState first);
// «Ход отменён: …» and «Ход повторён: …», naming the move, or «Ходы
// отменены: …; …» naming each, in the order they were made; «Нечего
// отменять» and «Нечего повторять» for none.
QString UndoText(const std::vector<TMoveResult>& moves);
QString RedoText(const std::vector<TMoveResult>& moves);
// What is said as a turn begins: why, then, with a person to move, the
// score and whose turn it is; or the end. The start names the side to
// move already and an opened game its turn and score, so a person hears
// them again only from the start against a computer: «Ваш ход».
struct TTurnSpeech {
    TTurnStart Start;  // a move's has its move
    TCellState Turn = csRed;
    bool PersonToMove = true;
    bool AgainstComputer = false;  // the side to move faces a computer
    int Red = 0;
    int Blue = 0;
    int ComingMove = 1;               // an opened game's move to come, from 1
    std::optional<TCellAddr> Cursor;  // named when the move took its ball
};
QString TurnBeganText(const TTurnSpeech& turn);
// A loaded game, with the number of the move to come: «Открыта игра: ход
// 12, ходит синий, счёт 15:12»; a
// layout: «Открыта расстановка: размер доски 5, первым ходит красный».
QString LoadedGameText(int move, TCellState turn, int red, int blue);
QString LoadedLayoutText(int size, TCellState first);
// A game opened at its end, shown in setup: «Открыта оконченная игра:
// красные 31, синие 30. Победа красных».
QString LoadedFinishedText(TGameResult result, int red, int blue);
// A selected ball's reach: «Выбран: клон 3, прыжок 5».
QString SelectedText(int clones, int jumps);
// A press that does nothing, and an arrow at the board's edge.
QString RefusedText();
QString EdgeText();
// «Масштаб 125 %»
QString ZoomText(int percent);
// «Сохранено: zolvex-2026-12-20-1432.zolvex»
QString SavedText(const QString& fileName);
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
