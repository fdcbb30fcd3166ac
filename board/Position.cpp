/*
 * Builds one mask table per listed board size and reads and writes single cells of a position
 * through it, keeping each written cell in at most one of its three sets.
 */
#include "Position.h"

#include "BoardSizes.h"
#include "Geometry.h"

#include <algorithm>

const TBoardMasks& TBoardMasks::For(int size) {
    // All sizes are built on the first call and live until the program ends, so a position may
    // hold a pointer to its table.
    static const auto masks = ForEachBoardSize([](int listed) { return TBoardMasks(listed); });
    return masks[BoardSizeIndex(size)];
}

// The masks come from the geometry's own reach and ring lists, so they
// cannot disagree with the rules.
TBoardMasks::TBoardMasks(int size) : size_(size), stride_(2 * size - 1) {
    const TGeometry& g = TGeometry::For(size);
    for (int c = 0; c < g.Columns(); ++c)
        for (int i = 0; i < g.ColumnLength(c); ++i) {
            // With stride 11 and middle column 5, cell (7, 2) gets 77 + 2 + 2 = 81.
            const int bit = c * stride_ + i + std::max(0, c - g.Middle());
            bitOf_[c][i] = bit;
            addrOf_[bit] = {c, i};
            Valid |= TCellSet::Of(bit);
        }
    // A second pass, because neighbours can lie in later columns whose bits must already be
    // assigned.
    for (int c = 0; c < g.Columns(); ++c)
        for (int i = 0; i < g.ColumnLength(c); ++i) {
            const int bit = bitOf_[c][i];
            for (TCellAddr a : g.Ring(c, i))
                if (a != TCellAddr{c, i}) Adjacent[bit] |= TCellSet::Of(Bit(a));
            for (TCellAddr a : g.Reach(c, i))
                if (a != TCellAddr{c, i}) Reach[bit] |= TCellSet::Of(Bit(a));
            Jump[bit] = Reach[bit] - Adjacent[bit];
        }
}

void TPosition::Put(TCellAddr a, TCellState s) {
    // Clearing all three sets first lets a cell be overwritten; a knocked-out cell then simply
    // stays in none.
    const TCellSet cell = TCellSet::Of(Masks->Bit(a));
    Balls[csRed] -= cell;
    Balls[csBlue] -= cell;
    Empty -= cell;
    if (s == csRed || s == csBlue) Balls[s] |= cell;
    if (s == csEmpty) Empty |= cell;
}

TCellState TPosition::At(TCellAddr a) const {
    const int bit = Masks->Bit(a);
    if (Balls[csRed].Has(bit)) return csRed;
    if (Balls[csBlue].Has(bit)) return csBlue;
    return Empty.Has(bit) ? csEmpty : csBlocked;
}
