#pragma once

// The cell pictures' pixel geometry: where the board's cells sit and where
// a press lands on one, in pixels from a cell picture's top-left corner.
struct TCellPixels {
    int Width = 0;  // of a cell's picture
    int Height = 0;
    int Overlap = 0;  // neighbouring columns share this many pixels
    // A press hits a cell strictly inside these bounds.
    int HitLeft = 0;
    int HitRight = 0;
    int HitTop = 0;
    int HitBottom = 0;
};

// Columns overlap by 18 px. Each cell answers to a 34 x 36 area inside
// its hexagon; the bounds are strict, so presses between those areas hit
// nothing.
inline constexpr TCellPixels kCellPixels{73, 48, 18, 19, 54, 5, 42};
