#pragma once

#include "CellState.h"

#include <QString>

class TGameFlow;

// «красный шар», «синий шар», «пусто» or «выбит».
QString CellStateName(TCellState state);
// What assistive technology says of a cell, in Russian, as the flow shows
// it: «столбец C, клетка I: …» counted from 1, then its state and, where it
// applies, the selection or the move a press there would make.
QString CellName(const TGameFlow& flow, TCellAddr cell);
// The marks drawn over the cell: the last move's and the hint's; empty
// when there are none.
QString CellMarks(const TGameFlow& flow, TCellAddr cell);
