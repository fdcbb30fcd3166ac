#pragma once

#include "CellState.h"

// A move as a file or the history keeps it: the ball's cell and its target.
struct TMove {
    TCellAddr From;
    TCellAddr To;
    friend bool operator==(const TMove&, const TMove&) = default;
};
