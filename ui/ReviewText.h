#pragma once

#include "CellMove.h"
#include "CellState.h"

#include <QString>

#include <optional>

// What the review window writes and says of a move, in Russian.

// The balls to a tenth with «шар», «шара» or «шаров» as the number asks;
// a fraction takes «шара»: «1 шар», «3 шара», «11 шаров», «2,5 шара».
QString BallsText(double balls);
// «клон из 4,4 в 4,5» or «прыжок из 3,4 в 5,5».
QString ReviewMoveWay(TCellMove move, int boardSize);
// The same for the list's column: «клон 4,4 → 4,5».
QString ReviewMoveCell(TCellMove move, int boardSize);
// A row of the move list as a screen reader reads it: «Ход 12, синий:
// прыжок из 3,4 в 5,5, захвачено 2, потеря 3 шара; лучше: клон из 4,4 в
// 4,5». Without «захвачено» when nothing was, without the loss when there
// was none, and without «лучше» when the move played was the best; «оценка
// ещё не готова» until the move is scored.
struct TReviewRow {
    int Number = 1;
    TCellState Side = csRed;
    TCellMove Move;
    int Captured = 0;
    bool Scored = false;
    double Loss = 0;
    std::optional<TCellMove> Better;
};
QString ReviewRowText(const TReviewRow& row, int boardSize);
