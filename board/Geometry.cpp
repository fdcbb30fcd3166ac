/*
 * Builds one shape per listed board size and answers cell arithmetic on it. The constructor
 * numbers the cells column by column, then stores each cell's neighbour lists in that same order,
 * so one flat index serves all the tables. Walk and Distance both work in half-steps, which put
 * the offset columns on a common vertical scale.
 */
#include "Geometry.h"

#include "BoardSizes.h"

#include <algorithm>
#include <cstdlib>

const TGeometry& TGeometry::For(int size) {
    // Built on the first call and kept, so returned references stay valid.
    static const auto shapes = ForEachBoardSize([](int listed) { return TGeometry(listed); });
    return shapes[BoardSizeIndex(size)];
}

TGeometry::TGeometry(int size) : size_(size) {
    for (int c = 0; c < Columns(); ++c) {
        columnStart_.push_back(static_cast<int>(addresses_.size()));
        for (int i = 0; i < ColumnLength(c); ++i) addresses_.push_back({c, i});
    }
    for (const TCellAddr& a : addresses_) {
        reach_.push_back(Walk(a.Col, a.Idx, 2));
        ring_.push_back(Walk(a.Col, a.Idx, 1));
    }
}

// For size 5 the lengths rise from 5 at column 0 to 9 at column 4, then fall to 5 at column 8.
int TGeometry::ColumnLength(int col) const { return col < size_ ? size_ + col : 3 * size_ - 2 - col; }

bool TGeometry::Contains(int col, int idx) const {
    return col >= 0 && col < Columns() && idx >= 0 && idx < ColumnLength(col);
}

int TGeometry::HalfStep(int col, int idx) const { return std::abs(col - Middle()) + 2 * idx; }

int TGeometry::Distance(TCellAddr a, TCellAddr b) const {
    const int dc = std::abs(a.Col - b.Col);
    const int dv = std::abs(HalfStep(a.Col, a.Idx) - HalfStep(b.Col, b.Idx));
    // Each column crossed allows one half-step of height for free; the rest costs one cell per two
    // half-steps.
    return dc + std::max(0, (dv - dc) / 2);
}

// Column offsets from left to right; in column c+dc the candidates sit at
// half-steps v-span, v-span+2, ..., v+span (top to bottom), off-board ones skipped.
std::vector<TCellAddr> TGeometry::Walk(int col, int idx, int radius) const {
    std::vector<TCellAddr> cells;
    const int v = HalfStep(col, idx);
    for (int dc = -radius; dc <= radius; ++dc) {
        const int c = col + dc;
        if (c < 0 || c >= Columns()) continue;
        const int d = std::abs(dc);
        const int span = 2 * radius - d;
        for (int k = 0; k <= span; ++k) {
            const int vv = v - span + 2 * k;
            // Always even, since neighbouring columns differ in parity as span does; negative
            // means above the column's top.
            const int twice = vv - std::abs(c - Middle());
            if (twice < 0) continue;
            const int i = twice / 2;
            if (i >= ColumnLength(c)) continue;
            cells.push_back({c, i});
        }
    }
    return cells;
}
