#pragma once

#include "CellGeometry.h"
#include "CursorSteps.h"
#include "Doska.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Puts a position on the board through SetCellState: one string per column,
// top to bottom, 'r' red, 'b' blue, '.' empty, 'x' knocked out.
void PutColumns(TDoska& doska, const std::vector<std::string>& columns);
// The board's states in the same notation.
std::vector<std::string> ColumnsOf(const TDoska& doska);
// An empty board with the given cells set, e.g. {{0, 0, csRed}}.
struct TPlaced {
    int Col, Idx;
    TCellState State;
};
void PutOnEmpty(TDoska& doska, const std::vector<TPlaced>& cells);
// Where a press on the cell lands in the middle of it.
TPixel MiddleOf(const TCell& cell);
// Counts the cells holding the state.
int CountOf(const TDoska& doska, TCellState state);
int LitCount(const TDoska& doska);
// The first ball of side in scan order that can move, with the first empty
// cell of its reach.
std::optional<std::pair<TCellAddr, TCellAddr>> FirstLegalMove(const TDoska& doska, TCellState side);

// A shortest run of arrow keys taking the cell cursor from one cell to another.
std::vector<TArrow> ArrowPath(const TGeometry& geometry, TCellAddr from, TCellAddr to);

// A test-name-safe form of a case's description, for parameterised tests.
std::string CaseName(const std::string& description);
