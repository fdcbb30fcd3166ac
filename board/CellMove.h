#pragma once

#include "CellState.h"

// A move as a file or the history keeps it: the ball's cell and its target
// by their addresses (the search's TMove names them by their bits).
struct TCellMove {
    TCellAddr From;
    TCellAddr To;
    friend bool operator==(const TCellMove&, const TCellMove&) = default;
};
