/*
 * Checks the board's own state apart from play: the starting layout, cell positions, ball counts,
 * highlights and the saved layout. Each test builds a TFakeWindow, changes cells mostly through
 * SetCellState and SetCellLit, and compares the cells with the counts the board keeps and with the
 * labels and draws the window recorded. The saved layout is a copy of its own: SaveLayout fills it
 * from the cells and ResetToLayout puts it back.
 */
#include "FakeWindow.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardModel, DefaultLayoutOnEverySize) {
    for (int size : {4, 5, 6}) {
        TFakeWindow window(size);
        const TDoska& d = *window.Doska;
        // Columns run from 0 to last with the tallest at m; for size 5 that is 8 and 4. Going
        // round the rim, the six corners alternate red and blue.
        const int m = size - 1, last = 2 * size - 2;
        EXPECT_EQ(d.Cells[0][0].State, csRed);
        EXPECT_EQ(d.Cells[0][size - 1].State, csBlue);
        EXPECT_EQ(d.Cells[m][0].State, csBlue);
        EXPECT_EQ(d.Cells[m][last].State, csRed);
        EXPECT_EQ(d.Cells[last][0].State, csRed);
        EXPECT_EQ(d.Cells[last][size - 1].State, csBlue);
        EXPECT_EQ(CountOf(d, csEmpty), TGeometry::For(size).CellCount() - 6);
        EXPECT_EQ(d.RedCount, 3);
        EXPECT_EQ(d.BlueCount, 3);
        EXPECT_EQ(window.RedLabel, 3);
        EXPECT_EQ(window.BlueLabel, 3);
    }
}

TEST(BoardModel, ConstructionLeavesCellsEmptyWithCountsZero) {
    TFakeWindow window;
    window.Doska->FreeCells();
    window.Doska->Construct(6, 85, 20);
    // 91 is every cell of size 6: columns of 6 to 10 on either side make 40 each, and the middle
    // one has 11.
    EXPECT_EQ(CountOf(*window.Doska, csEmpty), 91);
    EXPECT_EQ(window.Doska->RedCount, 0);
    EXPECT_EQ(window.Doska->Layout[5][10], csRed);  // the layout has the corners
    EXPECT_TRUE(window.LiveDraw);
    window.Doska->ResetToLayout();
    EXPECT_EQ(window.Doska->RedCount, 3);
    EXPECT_EQ(window.Doska->BlueCount, 3);
}

TEST(BoardModel, PlacementAndBoardSize) {
    struct Case {
        int size, width, height;
    };
    for (const Case& c : {Case{4, 403, 336}, Case{5, 513, 432}, Case{6, 623, 528}}) {
        TFakeWindow window(c.size);
        EXPECT_EQ(window.Doska->BoardWidth, c.width);
        EXPECT_EQ(window.Doska->BoardHeight, c.height);
    }
    TFakeWindow window(5);
    const TDoska& d = *window.Doska;
    EXPECT_EQ(d.Cells[0][0].X, 85);
    // Columns are 55 apart, so column 8 stands at 85 + 8 * 55 = 525.
    EXPECT_EQ(d.Cells[8][3].X, 525);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(d.Cells[4][i].Y, 20 + 48 * i);
    // Each step away from the middle column starts it half a cell, 24, lower: column 0 is four
    // steps out, 20 + 4 * 24 = 116, and column 3 one step, 44.
    EXPECT_EQ(d.Cells[0][0].Y, 116);
    EXPECT_EQ(d.Cells[3][0].Y, 44);
}

TEST(BoardModel, CountsFollowChangesOnlyWhileLiveDrawIsOn) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    d.SetCellState(d.Cells[4][4], csRed);
    // Red went from 3 to 4 with the line above and drops back to 3 here, while blue rises to 4: a
    // change of colour has to move both counts.
    d.SetCellState(d.Cells[0][0], csBlue);  // red to blue
    EXPECT_EQ(d.RedCount, 3);
    EXPECT_EQ(d.BlueCount, 4);
    EXPECT_EQ(window.RedLabel, 3);
    EXPECT_EQ(window.BlueLabel, 4);

    window.LiveDraw = false;
    // The draws of the construction and of the two changes above are in the list, so it must be
    // emptied before it can show that nothing more was drawn.
    window.Draws.clear();
    d.SetCellState(d.Cells[4][5], csRed);
    d.SetCellState(d.Cells[4][4], csEmpty);
    EXPECT_EQ(d.RedCount, 3);
    EXPECT_EQ(d.BlueCount, 4);
    EXPECT_TRUE(window.Draws.empty());
}

TEST(BoardModel, DrawsTheNewPictureUnlessTheCanvasIsLocked) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    window.Draws.clear();
    d.SetCellState(d.Cells[4][4], csBlue);
    ASSERT_EQ(window.Draws.size(), 1u);
    EXPECT_EQ(window.Draws[0].State, csBlue);
    EXPECT_EQ(window.Draws[0].X, d.Cells[4][4].X);

    window.Locked = true;
    d.SetCellState(d.Cells[4][4], csRed);
    EXPECT_EQ(window.Draws.size(), 1u);  // skipped, but counted
    EXPECT_EQ(d.RedCount, 4);
    d.SetCellLit(d.Cells[4][4], true);  // highlights draw regardless
    EXPECT_EQ(window.Draws.size(), 2u);
}

TEST(BoardModel, KnockedOutCellNeverHoldsAHighlight) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    TCell& cell = d.Cells[2][2];
    d.SetCellLit(cell, true);
    EXPECT_EQ(cell.Lit, 1);
    d.SetCellState(cell, csBlocked);
    EXPECT_EQ(cell.Lit, 0);
    d.SetCellLit(cell, true);
    EXPECT_EQ(cell.Lit, 0);
}

TEST(BoardModel, SaveRestoreAndResetToLayout) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    d.SetCellState(d.Cells[4][4], csRed);
    d.SetCellState(d.Cells[1][1], csBlocked);
    d.SaveLayout();
    const auto saved = ColumnsOf(d);
    d.SetCellState(d.Cells[4][4], csBlue);
    d.SetCellLit(d.Cells[2][2], true);
    d.Selected = true;
    d.ResetToLayout();
    EXPECT_EQ(ColumnsOf(d), saved);
    EXPECT_FALSE(d.Selected);
    EXPECT_EQ(LitCount(d), 0);
    // The kept counts are compared with a fresh count of the cells, so a reset that restored the
    // cells but not the counts would show.
    EXPECT_EQ(d.RedCount, CountOf(d, csRed));
    EXPECT_EQ(d.BlueCount, CountOf(d, csBlue));
}

TEST(BoardModel, FreeCellsLeavesNothing) {
    TFakeWindow window;
    window.Doska->FreeCells();
    EXPECT_TRUE(window.Doska->Cells.empty());
    EXPECT_TRUE(window.Doska->Layout.empty());
    EXPECT_EQ(window.Doska->BlinkTimer, nullptr);
    // A fake timer takes itself out of Timers when it is destroyed, so a size of 1 means no timer
    // of the board outlived its cells.
    EXPECT_EQ(window.Timers.size(), 1u);  // only the window's own timer is left
}

}  // namespace
