/*
 * Works out where the keyboard cursor goes from the geometry and the cell passed in; it keeps no
 * state of its own.
 */
#include "CursorSteps.h"

#include <cstdlib>

TCellAddr CursorStep(const TGeometry& geometry, TCellAddr from, TArrow arrow) {
    switch (arrow) {
    case TArrow::Up: return {from.Col, from.Idx > 0 ? from.Idx - 1 : from.Idx};
    case TArrow::Down: return {from.Col, from.Idx + 1 < geometry.ColumnLength(from.Col) ? from.Idx + 1 : from.Idx};
    case TArrow::Left:
    case TArrow::Right: break;
    }
    const int col = from.Col + (arrow == TArrow::Left ? -1 : 1);
    if (col < 0 || col >= geometry.Columns()) return from;
    const int height = geometry.HalfStep(from.Col, from.Idx);
    // Only a strictly nearer cell replaces the one held, so a tie keeps the lower index: from
    // height 4, cells at 3 and 5 are equally far and the first stays.
    TCellAddr nearest{col, 0};
    for (int i = 1; i < geometry.ColumnLength(col); ++i)
        if (std::abs(geometry.HalfStep(col, i) - height) < std::abs(geometry.HalfStep(col, nearest.Idx) - height))
            nearest.Idx = i;
    return nearest;
}

TCellAddr CursorStart(const TGeometry& geometry, std::optional<TCellAddr> selected) {
    return selected.value_or(TCellAddr{geometry.Middle(), geometry.Middle()});
}
