/*
 * Works out cursor moves from the geometry and the arguments alone; nothing is remembered between
 * calls. Sideways steps match cells by height in half steps, not by index. A caller that wants
 * Left and Right to cancel out must therefore keep a CursorHeight and pass it in.
 */
#include "CursorSteps.h"

#include <cstdlib>

TCellAddr CursorStep(const TGeometry& geometry, TCellAddr from, TArrow arrow, std::optional<int> height) {
    switch (arrow) {
    case TArrow::Up: return {from.Col, from.Idx > 0 ? from.Idx - 1 : from.Idx};
    case TArrow::Down: return {from.Col, from.Idx + 1 < geometry.ColumnLength(from.Col) ? from.Idx + 1 : from.Idx};
    case TArrow::Left:
    case TArrow::Right: break;
    }
    const int col = from.Col + (arrow == TArrow::Left ? -1 : 1);
    if (col < 0 || col >= geometry.Columns()) return from;
    const int aim = height.value_or(CursorHeight(geometry, from));
    TCellAddr nearest{col, 0};
    // The strict comparison keeps the upper cell on a tie: for aim 4, heights 3 and 5 give 3.
    for (int i = 1; i < geometry.ColumnLength(col); ++i)
        if (std::abs(geometry.HalfStep(col, i) - aim) < std::abs(geometry.HalfStep(col, nearest.Idx) - aim))
            nearest.Idx = i;
    return nearest;
}

int CursorHeight(const TGeometry& geometry, TCellAddr cell) { return geometry.HalfStep(cell.Col, cell.Idx); }

std::optional<TCellAddr> CellAfter(const TGeometry& geometry, std::optional<TCellAddr> from, bool forward,
                                   const std::function<bool(TCellAddr)>& wanted) {
    const int count = geometry.CellCount();
    // Without a cell, start one step outside the order, so step 1 lands on the first or last cell.
    const int start = from ? geometry.Flat(from->Col, from->Idx) : (forward ? count - 1 : 0);
    // Step count comes back to the start, so a sole wanted cell finds itself.
    for (int step = 1; step <= count; ++step) {
        // Adding count mends C++'s negative remainder: back from 0, -1 becomes count - 1.
        const int flat = ((forward ? start + step : start - step) % count + count) % count;
        const TCellAddr cell = geometry.Address(flat);
        if (wanted(cell)) return cell;
    }
    return std::nullopt;
}

TCellAddr CursorStart(const TGeometry& geometry, std::optional<TCellAddr> selected) {
    return selected.value_or(TCellAddr{geometry.Middle(), geometry.Middle()});
}
