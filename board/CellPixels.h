#pragma once

// Where the board's cells sit in the window and where a press lands on
// one, in pixels from a cell picture's top-left corner. The window side
// supplies the values with its pictures.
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
