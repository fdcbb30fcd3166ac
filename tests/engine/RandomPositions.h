#pragma once

#include "CellState.h"
#include "Position.h"

#include <random>
#include <string>
#include <vector>

// A random position as column strings (PositionText.h). The weights of red,
// blue, empty and knocked-out cells are drawn anew for every position, so
// sparse, crowded and lopsided boards all come up.
std::vector<std::string> RandomColumns(int size, std::mt19937& random);
TPosition PositionOf(int size, const std::vector<std::string>& columns);

// The k-th of a run of random positions: the sizes 4, 5 and 6 in turn, red
// and blue to move in turn.
struct TRandomCase {
    TPosition Position;
    TCellState Side;
};
TRandomCase RandomCase(int k, std::mt19937& random);
