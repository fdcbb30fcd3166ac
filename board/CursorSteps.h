#pragma once

#include "CellState.h"
#include "Geometry.h"

#include <optional>

enum class TArrow { Up, Down, Left, Right };

// Where an arrow key takes the keyboard's cell cursor. Up and Down stay in
// the column; Left and Right go to the neighbouring column's cell nearest
// in height, the upper one on a tie. At an edge the cursor stays put.
TCellAddr CursorStep(const TGeometry& geometry, TCellAddr from, TArrow arrow);

// Where the cursor first appears: on the selected ball, else on the middle cell.
TCellAddr CursorStart(const TGeometry& geometry, std::optional<TCellAddr> selected);
