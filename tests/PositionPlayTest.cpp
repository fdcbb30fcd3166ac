/*
 * Plays random games on two implementations of the rules at once, the board in a window and the
 * compact TPosition, and compares the cells after every move. The board supplies the legal moves,
 * both sides of the comparison carry out the same one, and when a side is stuck both fill the
 * empty cells for its opponent.
 */
#include "FakeWindow.h"
#include "PositionPlay.h"
#include "PositionText.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The compact rules play the same game as the board's: the same layout,
// the same cells after every move of a random game, the same end.
TEST(PositionPlay, FollowsTheBoardMoveByMove) {
    for (int size : {4, 5, 6}) {
        TFakeWindow window(size);
        TDoska& d = *window.Doska;
        d.ResetToLayout();
        TPosition p = StartingPosition(size);
        ASSERT_EQ(ColumnsOfPosition(p), ColumnsOf(d)) << "size " << size;
        // Seeded with the size, so a failing game plays out the same way on the next run.
        std::mt19937 random(size);
        TCellState side = csRed;
        while (d.CanMove(side)) {
            ASSERT_TRUE(HasMove(p, side));
            std::vector<std::pair<TCellAddr, TCellAddr>> moves;
            for (int c = 0; c < static_cast<int>(d.Cells.size()); ++c)
                for (int i = 0; i < static_cast<int>(d.Cells[c].size()); ++i)
                    if (d.Cells[c][i].State == side)
                        for (TCellAddr to : d.Geometry().Reach(c, i))
                            if (d.Cell(to).State == csEmpty) moves.push_back({{c, i}, to});
            // CanMove held at the top of the loop, so there is at least one move and the remainder
            // is never taken by zero.
            const auto [from, to] = moves[random() % moves.size()];
            // The argument orders differ: DoMove wants the target first, ApplyMove the source.
            d.DoMove(to.Col, to.Idx, from.Col, from.Idx, side, true);
            ApplyMove(p, side, from, to);
            ASSERT_EQ(ColumnsOfPosition(p), ColumnsOf(d));
            side = Opponent(side);
        }
        EXPECT_FALSE(HasMove(p, side));
        d.FillEmpty(Opponent(side));
        FillEmpty(p, Opponent(side));
        EXPECT_EQ(ColumnsOfPosition(p), ColumnsOf(d));
    }
}

}  // namespace
