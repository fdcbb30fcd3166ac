#pragma once

#include "GameFile.h"

#include <string>

// What replay prints for a game the reader has checked: each move with its
// gain and captures, the position after the last one, the balls and who
// moves next, or, when that side cannot move, the final count.
std::string ReplayText(const TGameRecord& record);
