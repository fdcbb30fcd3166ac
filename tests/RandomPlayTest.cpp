/*
 * Drives whole boards with random edits and clicks and checks after every step that counts,
 * labels, selection and lit cells agree. In setup a step is a mouse press or, now and then, an
 * attempt to start; in a game it is a click on a cell.
 */
#include "FakeWindow.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Random setup edits and game clicks on random layouts; after every step
// the counts match the cells, no knocked-out cell is lit and nothing but
// the selection's cells is lit.
TEST(RandomPlay, InvariantsHoldAfterEveryStep) {
    // The fixed seed lets a failure be repeated with the same steps.
    std::mt19937 random(20261220);
    for (int round = 0; round < 60; ++round) {
        // Sizes repeat every three rounds and sound every two, so the 60 rounds give each of the
        // six combinations ten times.
        const int size = 4 + round % 3;
        TFakeWindow window(size);
        window.SoundEnabled = round % 2 == 0;
        TDoska& d = *window.Doska;
        const TGeometry& g = d.Geometry();
        const auto anyCell = [&] {
            return g.Address(std::uniform_int_distribution<int>(0, g.CellCount() - 1)(random));
        };

        for (int step = 0; step < 400; ++step) {
            if (window.SetupMode) {
                if (random() % 40 == 0) {
                    // The start may be refused when a side cannot move; setup then simply goes on
                    // with the next step.
                    window.StartGame();
                } else {
                    const TCell& cell = d.Cell(anyCell());
                    const TMouseButton button = random() % 2 ? TMouseButton::Left : TMouseButton::Right;
                    d.BoardMouseDown(button, MiddleOf(cell).X, MiddleOf(cell).Y);
                }
            } else {
                // Mostly sensible clicks: a lit cell or an own ball; sometimes anything.
                TCellAddr target = anyCell();
                // Each try has one chance in eight of giving up and keeping the arbitrary cell, so
                // clicks on useless cells still occur.
                for (int tries = 0; tries < 30 && random() % 8 != 0; ++tries) {
                    const TCellAddr a = anyCell();
                    if (d.Cell(a).Lit || d.Cell(a).State == window.Turn) {
                        target = a;
                        break;
                    }
                }
                d.CellClick(target.Col, target.Idx);
            }

            ASSERT_EQ(d.RedCount, CountOf(d, csRed));
            ASSERT_EQ(d.BlueCount, CountOf(d, csBlue));
            ASSERT_EQ(window.RedLabel, d.RedCount);
            ASSERT_EQ(window.BlueLabel, d.BlueCount);
            int lit = 0;
            for (int c = 0; c < g.Columns(); ++c)
                for (int i = 0; i < g.ColumnLength(c); ++i) {
                    const TCell& cell = d.Cells[c][i];
                    ASSERT_FALSE(cell.Lit && cell.State == csBlocked);
                    lit += cell.Lit;
                    if (cell.Lit) {
                        // A lit cell demands a selection, so without one no cell may be lit.
                        // SelCol and SelIdx are read only after this check.
                        ASSERT_TRUE(d.Selected);
                        ASSERT_LE(g.Distance({c, i}, {d.SelCol, d.SelIdx}), 2);
                    }
                }
            if (d.Selected) {
                ASSERT_EQ(d.Cells[d.SelCol][d.SelIdx].State, window.Turn);
                // The selected ball is lit itself, so more than one means it has somewhere to go.
                ASSERT_GT(lit, 1);
            }
        }
    }
}

}  // namespace
