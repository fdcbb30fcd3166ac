/*
 * Checks the shape of the hexagonal board: column lengths, cell counts, distances, and the cells
 * within one step (Ring) and two steps (Reach) of a cell. Fixed tables pin down corners and edges
 * by hand, then a search over all pairs of cells ties both lists to Distance on every size. The
 * lists are compared in order, column first and index second, because captures are reported in
 * ring order.
 */
#include "Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Cells = std::vector<TCellAddr>;

// Size n has 2n - 1 columns, growing from n cells to 2n - 1 in the middle and shrinking back to n.
// That makes 3n(n - 1) + 1 cells: for n = 4, 3 * 4 * 3 + 1 = 37.
TEST(Geometry, ColumnLengthsAndCellCounts) {
    struct Case {
        int size;
        std::vector<int> lengths;
        int cells;
    };
    const Case cases[] = {
        {4, {4, 5, 6, 7, 6, 5, 4}, 37},
        {5, {5, 6, 7, 8, 9, 8, 7, 6, 5}, 61},
        {6, {6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6}, 91},
    };
    for (const Case& c : cases) {
        const TGeometry& g = TGeometry::For(c.size);
        std::vector<int> lengths;
        int total = 0;
        for (int col = 0; col < g.Columns(); ++col) {
            lengths.push_back(g.ColumnLength(col));
            total += g.ColumnLength(col);
        }
        EXPECT_EQ(lengths, c.lengths) << "size " << c.size;
        EXPECT_EQ(total, c.cells);
        EXPECT_EQ(g.CellCount(), c.cells);
    }
}

TEST(Geometry, ReachAndRingInTheirOrder) {
    struct Case {
        int size;
        TCellAddr cell;
        Cells reach;
        Cells ring;
    };
    // Both lists include the cell itself. Indexes count from the top of each column, so the
    // neighbours to the right depend on the half of the board: (0,2), left of the middle, has
    // (1,2) and (1,3), while (6,3), right of it, has (7,2) and (7,3). Indexes that fall off a
    // column are left out, which is why (4,0) has just one neighbour on each side.
    const Case cases[] = {
        // corner
        {5,
         {0, 0},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        // top of the middle column: columns to both sides
        {5,
         {4, 0},
         {{2, 0}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {6, 0}},
         {{3, 0}, {4, 0}, {4, 1}, {5, 0}}},
        // middle of the left edge
        {4,
         {0, 2},
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}},
         {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}}},
        // right-hand side of the board
        {5,
         {6, 3},
         {{4, 3},
          {4, 4},
          {4, 5},
          {5, 2},
          {5, 3},
          {5, 4},
          {5, 5},
          {6, 1},
          {6, 2},
          {6, 3},
          {6, 4},
          {6, 5},
          {7, 1},
          {7, 2},
          {7, 3},
          {7, 4},
          {8, 1},
          {8, 2},
          {8, 3}},
         {{5, 3}, {5, 4}, {6, 2}, {6, 3}, {6, 4}, {7, 2}, {7, 3}}},
    };
    for (const Case& c : cases) {
        const TGeometry& g = TGeometry::For(c.size);
        EXPECT_EQ(g.Reach(c.cell.Col, c.cell.Idx), c.reach) << c.cell.Col << "," << c.cell.Idx;
        EXPECT_EQ(g.Ring(c.cell.Col, c.cell.Idx), c.ring) << c.cell.Col << "," << c.cell.Idx;
    }
}

// Far from the edges nothing is cut off: the cell, 6 cells at one step and 12 at two make 19, and
// the ring is 1 + 6 = 7.
TEST(Geometry, MiddleCellReachesAllNineteen) {
    const TGeometry& g = TGeometry::For(5);
    EXPECT_EQ(g.Reach(4, 4).size(), 19u);
    EXPECT_EQ(g.Ring(4, 4).size(), 7u);
}

// Every reach and ring is exactly the cells within distance 2 and 1, in
// column-then-index order, on every size.
TEST(Geometry, ReachAndRingAgreeWithDistance) {
    for (int size : {4, 5, 6}) {
        const TGeometry& g = TGeometry::For(size);
        for (int a = 0; a < g.CellCount(); ++a) {
            Cells within1, within2;
            // Address numbers the cells column by column, so collecting them in rising b gives the
            // very order that Ring and Reach must have, and the vectors can be compared directly.
            for (int b = 0; b < g.CellCount(); ++b) {
                const int d = g.Distance(g.Address(a), g.Address(b));
                if (d <= 1) within1.push_back(g.Address(b));
                if (d <= 2) within2.push_back(g.Address(b));
            }
            const TCellAddr cell = g.Address(a);
            EXPECT_EQ(g.Ring(cell.Col, cell.Idx), within1);
            EXPECT_EQ(g.Reach(cell.Col, cell.Idx), within2);
            EXPECT_LE(within1.size(), 7u);
            EXPECT_LE(within2.size(), 19u);
        }
    }
}

TEST(Geometry, Distances) {
    const TGeometry& g = TGeometry::For(5);
    struct Case {
        TCellAddr a, b;
        int distance;
    };
    // Equal indexes do not mean a straight line across the middle column. From (4,4) to (6,3)
    // takes two steps, by way of (5,4), although the index changes by only one. The longest
    // distances on size 5 are 8, from one side of the board to the other.
    const Case cases[] = {
        {{4, 4}, {4, 4}, 0}, {{4, 4}, {4, 5}, 1}, {{4, 4}, {3, 3}, 1}, {{4, 4}, {5, 4}, 1}, {{4, 4}, {4, 6}, 2},
        {{4, 4}, {6, 3}, 2}, {{0, 0}, {8, 0}, 8}, {{4, 0}, {4, 8}, 8}, {{0, 0}, {0, 4}, 4}, {{0, 4}, {8, 0}, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.Distance(c.a, c.b), c.distance) << c.a.Col << "," << c.a.Idx << " " << c.b.Col << "," << c.b.Idx;
        // The pairs are listed one way round only, so this checks that the distance is the same in
        // both directions.
        EXPECT_EQ(g.Distance(c.b, c.a), c.distance);
    }
}

// 3 and 7 lie just outside the sizes 4 to 6.
TEST(Geometry, RefusesUnknownSizes) {
    EXPECT_THROW(TGeometry::For(3), std::invalid_argument);
    EXPECT_THROW(TGeometry::For(7), std::invalid_argument);
}

}  // namespace
