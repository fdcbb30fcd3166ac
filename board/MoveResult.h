#pragma once

#include "CellState.h"

#include <vector>

// A move as it was made: what the window needs to show it step by step.
struct TMoveResult {
    TCellState Side = csRed;
    TCellAddr From;
    TCellAddr To;
    bool Clone = false;
    std::vector<TCellAddr> Captured;  // in ring order
    friend bool operator==(const TMoveResult&, const TMoveResult&) = default;
};
