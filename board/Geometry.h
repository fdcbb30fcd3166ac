#pragma once

#include "CellState.h"

#include <vector>

// The shape of a hexagonal board with N cells per edge, stored as 2N-1
// columns. Reach and ring lists are precomputed because every rule and
// every player walks them in their fixed order.
class TGeometry {
public:
    static const TGeometry& For(int size);  // a size of kBoardSizes

    int Size() const { return size_; }
    int Columns() const { return 2 * size_ - 1; }
    int Middle() const { return size_ - 1; }
    int ColumnLength(int col) const;
    int CellCount() const { return 3 * size_ * size_ - 3 * size_ + 1; }
    bool Contains(int col, int idx) const;

    // Half-step height: neighbouring columns are offset by half a cell.
    int HalfStep(int col, int idx) const;
    int Distance(TCellAddr a, TCellAddr b) const;

    // Distance 0 to 2, columns left to right, top to bottom; includes the cell.
    const std::vector<TCellAddr>& Reach(int col, int idx) const { return reach_[Flat(col, idx)]; }
    // Distance 0 to 1, in the same order; includes the cell.
    const std::vector<TCellAddr>& Ring(int col, int idx) const { return ring_[Flat(col, idx)]; }

    // Cells numbered column by column from the left, top to bottom.
    int Flat(int col, int idx) const { return columnStart_[col] + idx; }
    TCellAddr Address(int flat) const { return addresses_[flat]; }

private:
    explicit TGeometry(int size);
    std::vector<TCellAddr> Walk(int col, int idx, int radius) const;

    int size_;
    std::vector<int> columnStart_;
    std::vector<TCellAddr> addresses_;
    std::vector<std::vector<TCellAddr>> reach_;
    std::vector<std::vector<TCellAddr>> ring_;
};
