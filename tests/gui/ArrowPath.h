#pragma once

#include "CursorSteps.h"

#include <optional>
#include <vector>

// A shortest run of arrow keys taking the cell cursor from one cell to
// another, starting at the cell's own height.
std::vector<TArrow> ArrowPath(const TGeometry& geometry, TCellAddr from, TCellAddr to);
