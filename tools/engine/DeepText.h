#pragma once

#include "DeepSearch.h"

#include <string>

// How analyse prints the deep player's search.
struct TDeepTextStyle {
    bool Ranked = false;  // several lines a depth: each says its rank
    bool Json = false;    // one JSON object a line
};

// One finished iteration:
//   info depth D [multipv K] score S balls B nodes N nps X time T pv MOVES
std::string InfoLine(const TBoardMasks& m, const TDepthInfo& info, TDeepTextStyle style = {});
// The move chosen: move C,I C,I value S balls B, or move none.
std::string ChoiceLine(const TBoardMasks& m, const TDeepChoice& choice, TDeepTextStyle style = {});
// A score in balls with one decimal; a game seen to its end gives the
// ball difference after the fill and says whether it is won or lost.
std::string BallsText(int score);
