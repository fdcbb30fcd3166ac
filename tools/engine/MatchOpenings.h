#pragma once

#include "BoardSizes.h"
#include "CellState.h"
#include "MoveGen.h"
#include "Position.h"

#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

// Where a pair of games starts: the layout, the side to move first and the
// opening moves both games play before the players take over.
struct TOpening {
    TPosition Layout{kDefaultBoardSize};
    TCellState First = csRed;
    std::vector<TMove> Moves;
};

// The openings of a match's pairs, made one pair after another as the
// games start, so a long match holds one at a time.
class TMatchOpenings {
public:
    // K random plies from the default layout for each pair, drawn again
    // while they end in a position an earlier pair started from.
    static TMatchOpenings Random(int size, int plies, std::uint64_t seed);
    // The positions of a file in turn, or a game file's layout and moves.
    static TMatchOpenings FromFile(const std::string& path, int size);

    // The opening of pair; pairs are asked for in order, each as often as
    // it has games.
    const TOpening& ForPair(int pair);

private:
    TMatchOpenings() = default;
    TOpening Draw();

    std::vector<TOpening> fixed_;  // from a file
    int size_ = kDefaultBoardSize;
    int plies_ = 0;
    std::mt19937_64 random_;
    std::unordered_set<std::uint64_t> started_;  // the random openings' positions so far
    TOpening current_;
    int currentPair_ = -1;
};
