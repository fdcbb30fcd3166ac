#pragma once

#include "CellState.h"
#include "MoveGen.h"
#include "Position.h"

#include <string>
#include <vector>

// Cells as the tool writes them, column,index; a move as its source and
// target cells.
std::string CellText(TCellAddr a);
std::string MoveText(const TBoardMasks& m, TMove move);
// Moves separated by spaces.
std::string LineText(const TBoardMasks& m, const std::vector<TMove>& line);

// The legal move of side that the words from and to name, with a clone
// taken from any ball next to the target; std::invalid_argument saying why
// there is none.
TMove MoveOfText(const TPosition& p, TCellState side, const std::string& from, const std::string& to);
