#pragma once

#include <cstdint>

// One byte per cell. The values 0 and 1 also name the sides.
enum TCellState : std::uint8_t {
    csRed = 0,
    csBlue = 1,
    csEmpty = 2,
    csBlocked = 3,  // knocked out: never takes a ball, never captured
};

constexpr TCellState Opponent(TCellState side) { return side == csRed ? csBlue : csRed; }

// A cell address: column from the left, index from the top of the column.
struct TCellAddr {
    int Col = 0;
    int Idx = 0;
    friend bool operator==(const TCellAddr&, const TCellAddr&) = default;
};
