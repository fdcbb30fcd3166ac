#pragma once

#include "CellState.h"
#include "Geometry.h"

#include <functional>
#include <optional>

enum class TArrow { Up, Down, Left, Right };

// Where an arrow key takes the keyboard's cell cursor. Up and Down stay in
// the column; Left and Right go to the neighbouring column's cell nearest
// to the height, the upper one on a tie. The height is the one the cursor
// had after its last Up or Down, so Left and Right undo each other; by
// default the cell's own. At an edge the cursor stays put.
TCellAddr CursorStep(const TGeometry& geometry, TCellAddr from, TArrow arrow, std::optional<int> height = std::nullopt);
// A cell's height for the sideways steps, in half cells from the top.
int CursorHeight(const TGeometry& geometry, TCellAddr cell);

// The first cell after `from` in the board's order (column by column from
// the left, top to bottom), or before it going back, that is wanted,
// round the board's end; from the start without `from`. None when no cell is.
std::optional<TCellAddr> CellAfter(const TGeometry& geometry, std::optional<TCellAddr> from, bool forward,
                                   const std::function<bool(TCellAddr)>& wanted);

// Where the cursor first appears: on the selected ball, else on the middle cell.
TCellAddr CursorStart(const TGeometry& geometry, std::optional<TCellAddr> selected);
