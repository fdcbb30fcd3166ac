#pragma once

#include "CellState.h"
#include "Geometry.h"

#include <string>
#include <vector>

// A board read literally, for the reference the engine is checked against:
// one state per cell in columns, every rule a walk over the geometry's
// lists. It shares no code with the engine's bit sets.
class TLiteralBoard {
public:
    // One string per column, top to bottom: 'r', 'b', '.' or 'x';
    // std::invalid_argument for columns of no board.
    explicit TLiteralBoard(const std::vector<std::string>& columns);

    const TGeometry& Geometry() const { return *geometry_; }
    TCellState& Cell(TCellAddr a) { return Cells[a.Col][a.Idx]; }
    TCellState Cell(TCellAddr a) const { return Cells[a.Col][a.Idx]; }
    std::vector<std::string> Columns() const;

    // The gain of side's move from one cell to another: a clone iff the
    // distance is 1; the ring of the target is walked in order for
    // captures. With apply the move is made: a jump empties the source,
    // the target takes the ball and the captured balls turn.
    int DoMove(TCellAddr to, TCellAddr from, TCellState side, bool apply);
    bool HasEmptyInReach(TCellAddr cell) const;
    bool CanMove(TCellState side) const;

    std::vector<std::vector<TCellState>> Cells;

private:
    const TGeometry* geometry_;
};
