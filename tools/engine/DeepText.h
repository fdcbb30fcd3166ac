#pragma once

#include "DeepSearch.h"

#include <string>

// One finished iteration as analyse prints it:
//   info depth D score S nodes N nps X time T pv MOVES
std::string InfoLine(const TBoardMasks& m, const TDepthInfo& info);
