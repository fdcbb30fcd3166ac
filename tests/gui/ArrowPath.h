#pragma once

#include "CursorSteps.h"

#include <vector>

// A shortest run of arrow keys taking the cell cursor from one cell to another.
std::vector<TArrow> ArrowPath(const TGeometry& geometry, TCellAddr from, TCellAddr to);
