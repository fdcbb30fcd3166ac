#pragma once

#include "Evaluation.h"
#include "GameFile.h"

#include <vector>

// Positions of saved games with their evaluation terms, each labelled with
// its game's result for the side to move there: 1 won, 0 lost, 0.5 drawn.
struct TLabelledPositions {
    std::vector<TEvaluationTerms> Terms;
    std::vector<double> Results;
    std::vector<int> Sizes;  // of the board, which settles the weights played
};

// Adds the positions before each of game's moves past the first skip. A
// game that ends with the side to move unable to move counts after the
// other side's fill; one cut short counts its balls as they stand.
void AddLabelledPositions(const TGameRecord& game, int skip, TLabelledPositions& into);
