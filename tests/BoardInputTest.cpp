/*
 * Checks what a point or a mouse press on the board does, with a fake window in place of the real
 * one. The tests work out pixel positions from a cell's own X and Y, pass them to CellAt or
 * BoardMouseDown, then read cell states, counts and the selection back from the board. A new
 * TFakeWindow starts in setup mode, where presses edit cells, so a test of play first has to get
 * through StartGame.
 */
#include "FakeWindow.h"
#include "PositionText.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

namespace {

TEST(CellAt, StrictBoundsAroundEachCell) {
    TFakeWindow window;
    const TDoska& d = *window.Doska;
    struct Case {
        int dx, dy;
        bool hit;
    };
    // The cell takes points from 20 to 53 right of its X and from 6 to 41 below its Y, both ends
    // included, so 19, 54, 5 and 42 are the first misses on the four sides.
    const Case cases[] = {
        {20, 6, true},   {53, 41, true}, {36, 24, true},  {19, 24, false},
        {54, 24, false}, {36, 5, false}, {36, 42, false},
    };
    for (TCellAddr cell : {TCellAddr{0, 0}, TCellAddr{4, 8}, TCellAddr{8, 4}, TCellAddr{3, 2}}) {
        const TCell& c = d.Cell(cell);
        for (const Case& k : cases) {
            int col = -1, idx = -1;
            const bool hit = d.CellAt(c.X + k.dx, c.Y + k.dy, col, idx);
            EXPECT_EQ(hit, k.hit) << cell.Col << "," << cell.Idx << " +" << k.dx << ",+" << k.dy;
            if (hit && k.hit) {
                EXPECT_EQ(col, cell.Col);
                EXPECT_EQ(idx, cell.Idx);
            }
        }
    }
    int col, idx;
    EXPECT_FALSE(d.CellAt(0, 0, col, idx));
    // x 125 is within column 0, whose hits run from 105 to 138, but that column's first cell has
    // its Y at 116, so y 30 is too high.
    EXPECT_FALSE(d.CellAt(105 + 20, 20 + 10, col, idx)) << "above column 0";
}

TEST(EditCell, LeftCyclesRightEmptiesAndKnocksOut) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    TCell& cell = d.Cells[4][4];
    const auto [x, y] = MiddleOf(cell);
    std::string seen;
    for (int k = 0; k < 4; ++k) {
        d.BoardMouseDown(TMouseButton::Left, x, y);
        seen += CellLetter(cell.State);
    }
    EXPECT_EQ(seen, "brbr");  // empty, blue, red, blue, red
    d.BoardMouseDown(TMouseButton::Right, x, y);
    EXPECT_EQ(cell.State, csEmpty);
    d.BoardMouseDown(TMouseButton::Middle, x, y);
    EXPECT_EQ(cell.State, csBlocked);
    d.BoardMouseDown(TMouseButton::Right, x, y);
    EXPECT_EQ(cell.State, csEmpty);
    d.BoardMouseDown(TMouseButton::Right, x, y);
    d.BoardMouseDown(TMouseButton::Left, x, y);
    EXPECT_EQ(cell.State, csBlue);
    d.BoardMouseDown(TMouseButton::Right, x, y);
    EXPECT_EQ(cell.State, csEmpty);
    // The edited cell ends empty, so what is left to count is the three corners of each colour.
    EXPECT_EQ(d.RedCount, 3);
    EXPECT_EQ(d.BlueCount, 3);
    EXPECT_EQ(d.Layout[4][4], csEmpty) << "edits leave the saved layout alone";
}

TEST(BoardMouseDown, GameModeTakesOnlyLeftPressesOfAPerson) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    ASSERT_TRUE(window.StartGame());
    const TCell& ball = d.Cells[0][0];  // red corner
    d.BoardMouseDown(TMouseButton::Right, MiddleOf(ball).X, MiddleOf(ball).Y);
    d.BoardMouseDown(TMouseButton::Middle, MiddleOf(ball).X, MiddleOf(ball).Y);
    EXPECT_FALSE(d.Selected);
    EXPECT_EQ(ball.State, csRed);
    d.BoardMouseDown(TMouseButton::Left, MiddleOf(ball).X, MiddleOf(ball).Y);
    EXPECT_TRUE(d.Selected);
    d.BoardMouseDown(TMouseButton::Left, MiddleOf(ball).X, MiddleOf(ball).Y);  // the double click's second press
    EXPECT_FALSE(d.Selected);
}

TEST(BoardMouseDown, IgnoredWhileAComputerIsToMove) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    window.Kinds[csRed] = TPlayerKind::Greedy;
    ASSERT_TRUE(window.StartGame());
    const TCell& ball = d.Cells[0][0];
    d.BoardMouseDown(TMouseButton::Left, MiddleOf(ball).X, MiddleOf(ball).Y);
    EXPECT_FALSE(d.Selected);
    // Setting the flag directly passes over ShowMode, so the board is not reset to its layout
    // here; the left press takes the red corner on to blue.
    window.SetupMode = true;  // in setup mode the press edits again
    d.BoardMouseDown(TMouseButton::Left, MiddleOf(ball).X, MiddleOf(ball).Y);
    EXPECT_EQ(ball.State, csBlue);
}

}  // namespace
