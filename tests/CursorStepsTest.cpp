/*
 * Checks where arrow steps take a cursor on a board whose columns differ in length. A table pins
 * exact results on size 5, chiefly ties and edges; two sweeps over sizes 4, 5 and 6 then check
 * general rules instead of single cells. CursorStep is called both without a height and with one
 * carried from an earlier cell, which decides between two neighbours. The last test covers the
 * starting cell.
 */
#include "CaseName.h"
#include "CursorSteps.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct StepCase {
    // Also becomes the test's name through CaseName, so each row needs a distinct one.
    const char* name;
    TCellAddr from;
    TArrow arrow;
    // Equal to from where the step must leave the cursor in place.
    TCellAddr to;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in StepCase's namespace;
// failures then show the row's name.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Size 5: columns of 5, 6, 7, 8, 9, 8, 7, 6, 5 cells; the middle one is 4.
const StepCase kSize5Steps[] = {
    {"up in the middle column", {4, 4}, TArrow::Up, {4, 3}},
    {"down in the middle column", {4, 4}, TArrow::Down, {4, 5}},
    {"up at the top stays", {4, 0}, TArrow::Up, {4, 0}},
    {"down at the bottom stays", {4, 8}, TArrow::Down, {4, 8}},
    {"down at the bottom of a short column stays", {0, 4}, TArrow::Down, {0, 4}},
    {"left off the board stays", {0, 2}, TArrow::Left, {0, 2}},
    {"right off the board stays", {8, 2}, TArrow::Right, {8, 2}},
    {"right from the middle: the upper of two ties", {4, 4}, TArrow::Right, {5, 3}},
    {"left from the middle: the upper of two ties", {4, 4}, TArrow::Left, {3, 3}},
    {"towards the middle: the upper of two ties", {3, 0}, TArrow::Right, {4, 0}},
    {"outwards from a column's last cell: the upper one", {5, 7}, TArrow::Right, {6, 6}},
    {"top of the middle: only the lower neighbour is there", {4, 0}, TArrow::Left, {3, 0}},
    {"bottom of the middle: only the upper neighbour is there", {4, 8}, TArrow::Right, {5, 7}},
    {"bottom of a column into the edge column: the upper one", {1, 5}, TArrow::Left, {0, 4}},
    {"top of a column into the edge column", {1, 0}, TArrow::Left, {0, 0}},
    {"edge column inwards: the upper of two ties", {0, 4}, TArrow::Right, {1, 4}},
};

class CursorStepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(CursorStepTable, MovesAsTheArrowSays) {
    const StepCase& c = GetParam();
    EXPECT_EQ(CursorStep(TGeometry::For(5), c.from, c.arrow), c.to);
}

INSTANTIATE_TEST_SUITE_P(Size5, CursorStepTable, ::testing::ValuesIn(kSize5Steps),
                         [](const auto& info) { return CaseName(info.param.name); });

// From the middle cell the four arrows reach every cell, never leave the
// board, and a sideways step always lands on a neighbouring cell.
TEST(CursorSteps, EveryCellIsReachableOnEverySize) {
    for (int size : {4, 5, 6}) {
        const TGeometry& g = TGeometry::For(size);
        std::set<int> seen{g.Flat(g.Middle(), g.Middle())};
        std::vector<TCellAddr> open{{g.Middle(), g.Middle()}};
        while (!open.empty()) {
            const TCellAddr at = open.back();
            open.pop_back();
            for (TArrow arrow : {TArrow::Up, TArrow::Down, TArrow::Left, TArrow::Right}) {
                const TCellAddr next = CursorStep(g, at, arrow);
                // ASSERT ends the test here, before Distance and Flat are given a cell off the
                // board.
                ASSERT_TRUE(g.Contains(next.Col, next.Idx)) << "size " << size;
                if (next.Col != at.Col) {
                    EXPECT_EQ(g.Distance(at, next), 1) << "size " << size;
                }
                // Only a cell not seen before is queued, so steps that stay put or go back cannot
                // keep the loop running.
                if (seen.insert(g.Flat(next.Col, next.Idx)).second) open.push_back(next);
            }
        }
        EXPECT_EQ(static_cast<int>(seen.size()), g.CellCount()) << "size " << size;
    }
}

// With the height kept as the keys do, Right then Left comes back to the
// cell, and a row of sideways steps stays level, on every size and cell.
TEST(CursorSteps, SidewaysStepsAtAKeptHeightUndoEachOther) {
    for (int size : {4, 5, 6}) {
        const TGeometry& g = TGeometry::For(size);
        for (int col = 0; col < g.Columns(); ++col)
            for (int idx = 0; idx < g.ColumnLength(col); ++idx) {
                const TCellAddr from{col, idx};
                // Without the kept height the way back can miss: on size 5, {4,4} goes Right to
                // {5,3}, and Left from there is a tie that the upper cell {4,3} wins.
                const int height = CursorHeight(g, from);
                for (TArrow there : {TArrow::Left, TArrow::Right}) {
                    const TArrow back = there == TArrow::Left ? TArrow::Right : TArrow::Left;
                    const TCellAddr step = CursorStep(g, from, there, height);
                    if (step == from) continue;  // the edge
                    EXPECT_EQ(CursorStep(g, step, back, height), from) << "size " << size << " " << col << "," << idx;
                }
            }
    }
    const TGeometry& g5 = TGeometry::For(5);
    EXPECT_EQ(CursorStep(g5, {5, 7}, TArrow::Left), (TCellAddr{4, 7})) << "from the cell's own height";
    // Same start and arrow as above, but the height of {4,8} picks the lower neighbour.
    EXPECT_EQ(CursorStep(g5, {5, 7}, TArrow::Left, CursorHeight(g5, {4, 8})), (TCellAddr{4, 8}));
    // Counted in half cells, {4,4} lies at 2*4 = 8 and {6,3}, two columns out, at 2*3 + 2 = 8, so
    // the row is level.
    const TCellAddr twoRight = CursorStep(g5, CursorStep(g5, {4, 4}, TArrow::Right, 8), TArrow::Right, 8);
    EXPECT_EQ(twoRight, (TCellAddr{6, 3})) << "two columns over, the same height";
}

TEST(CursorStart, MiddleCellOrTheSelectedBall) {
    const TGeometry& g = TGeometry::For(6);
    EXPECT_EQ(CursorStart(g, std::nullopt), (TCellAddr{5, 5}));
    EXPECT_EQ(CursorStart(g, TCellAddr{0, 0}), (TCellAddr{0, 0}));
}

}  // namespace
