#pragma once

#include "CellPixels.h"

// The cell pictures' pixel geometry, for the board and everything that
// draws it or presses on it. Standard C++ only, so the command line and
// the board's tests can use it without the window system.
//
// Columns overlap by 18 px. Each cell answers to a 34 x 36 area inside
// its hexagon; the bounds are strict, so presses between those areas hit
// nothing.
inline constexpr TCellPixels kCellPixels{73, 48, 18, 19, 54, 5, 42};

// A point well inside a cell whose picture's top-left corner is (x, y).
struct TPixel {
    int X = 0;
    int Y = 0;
};
constexpr TPixel CellMiddle(int x, int y) { return {x + kCellPixels.Width / 2, y + kCellPixels.Height / 2}; }
