/*
 * Checks moves on the board inside a fake window, which notes sounds, pauses and drawn cells
 * instead of producing them. DoMove returns the gain of a move and, with its last argument true,
 * also carries it out; with false it must leave no trace. The same cases run for gain, drawing
 * order and sound off. The tests after them cover MarkReach, CanMove and FillEmpty, which find
 * moves and fill the board at the end.
 */
#include "FakeWindow.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

struct MoveCase {
    const char* name;
    std::vector<TPlaced> position;
    TCellAddr from, to;
    int gain;
    std::vector<TCellAddr> capturedInOrder;
    Events sounds;  // with sound on
};

// gtest finds this by argument type and prints the name of a failing case instead of its raw
// bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

// A clone gains 15, a jump 0, and each captured ball adds 10: 15 + 2 * 10 = 35 for the third case
// and 3 * 10 = 30 for the fourth. DoMove does not ask whether the other side can move, so the
// first two cases do without a blue ball.
const MoveCase kMoveCases[] = {
    {"clone", {{4, 4, csRed}}, {4, 4}, {4, 5}, 15, {}, {"sound Copy.wav", "pause 1000"}},
    {"jump", {{4, 4, csRed}}, {4, 4}, {4, 6}, 0, {}, {"sound Move.wav", "pause 1000"}},
    {"clone capturing two",
     {{4, 4, csRed}, {3, 5, csBlue}, {5, 5, csBlue}, {4, 7, csBlue}},
     {4, 4},
     {4, 5},
     35,
     {{3, 5}, {5, 5}},
     {"sound Copy.wav", "pause 1000", "sound eat.wav"}},
    {"jump capturing three past empty and knocked-out cells",
     {{4, 2, csRed}, {3, 3, csBlue}, {3, 4, csBlocked}, {4, 5, csBlue}, {5, 4, csBlue}, {5, 3, csRed}},
     {4, 2},
     {4, 4},
     30,
     {{3, 3}, {4, 5}, {5, 4}},
     {"sound Move.wav", "pause 1000", "sound eat.wav"}},
};

class MoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, GainIsTheSameWithAndWithoutApply) {
    const MoveCase& c = GetParam();
    TFakeWindow window;
    TDoska& d = *window.Doska;
    PutOnEmpty(d, c.position);
    const auto before = ColumnsOf(d);
    const int red = d.RedCount, blue = d.BlueCount;
    // Setting up the position may have drawn or sounded something, and the lists must start empty
    // for the trial run to prove that it adds nothing.
    window.Events.clear();
    window.Draws.clear();

    // DoMove takes the target before the source. The trial run comes first, because the real move
    // below changes the board it is measured on.
    EXPECT_EQ(d.DoMove(c.to.Col, c.to.Idx, c.from.Col, c.from.Idx, csRed, false), c.gain);
    EXPECT_EQ(ColumnsOf(d), before);
    EXPECT_EQ(d.RedCount, red);
    EXPECT_EQ(d.BlueCount, blue);
    EXPECT_TRUE(window.Events.empty());
    EXPECT_TRUE(window.Draws.empty());

    EXPECT_EQ(d.DoMove(c.to.Col, c.to.Idx, c.from.Col, c.from.Idx, csRed, true), c.gain);
    EXPECT_EQ(window.Events, c.sounds);
    // Captures add whole tens, so the last digit tells the kind of move: 35 ends in 5 for a clone,
    // 30 in 0 for a jump. This holds only while those values stay as they are.
    const bool clone = c.gain % 10 == 5;
    EXPECT_EQ(d.Cells[c.from.Col][c.from.Idx].State, clone ? csRed : csEmpty);
    EXPECT_EQ(d.Cells[c.to.Col][c.to.Idx].State, csRed);
    EXPECT_EQ(d.RedCount, CountOf(d, csRed));
    EXPECT_EQ(d.BlueCount, CountOf(d, csBlue));
    EXPECT_EQ(d.BlueCount, blue - static_cast<int>(c.capturedInOrder.size()));
}

TEST_P(MoveTest, DrawsSourceTargetThenCapturesInRingOrder) {
    const MoveCase& c = GetParam();
    TFakeWindow window;
    TDoska& d = *window.Doska;
    PutOnEmpty(d, c.position);
    window.Draws.clear();
    d.DoMove(c.to.Col, c.to.Idx, c.from.Col, c.from.Idx, csRed, true);

    std::vector<TCellAddr> expected;
    // A clone leaves its source unchanged, so only a jump redraws it.
    if (c.gain % 10 == 0) expected.push_back(c.from);
    expected.push_back(c.to);
    expected.insert(expected.end(), c.capturedInOrder.begin(), c.capturedInOrder.end());
    std::vector<TCellAddr> drawn;
    // The window notes only the coordinates of a draw, so each is turned back into a cell address
    // by looking for the cell at that place. The nine columns are those of the default window.
    for (const auto& draw : window.Draws)
        for (int col = 0; col < 9; ++col)
            for (int idx = 0; idx < static_cast<int>(d.Cells[col].size()); ++idx)
                if (d.Cells[col][idx].X == draw.X && d.Cells[col][idx].Y == draw.Y) drawn.push_back({col, idx});
    EXPECT_EQ(drawn, expected);
}

// The pause belongs to the sound, so with sound off both are gone, while the gain stays the same.
TEST_P(MoveTest, SoundOffMakesNoPause) {
    const MoveCase& c = GetParam();
    TFakeWindow window;
    PutOnEmpty(*window.Doska, c.position);
    window.SoundEnabled = false;
    window.Events.clear();
    EXPECT_EQ(window.Doska->DoMove(c.to.Col, c.to.Idx, c.from.Col, c.from.Idx, csRed, true), c.gain);
    EXPECT_TRUE(window.Events.empty());
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// MarkReach tells whether the ball has an empty cell within two steps. rmTest only answers, rmOn
// also lights those cells and the ball, and rmOff puts them out.
TEST(MarkReach, LightsTestsAndClears) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    PutOnEmpty(d, {{0, 0, csRed}, {0, 1, csBlue}, {1, 1, csBlocked}});
    EXPECT_TRUE(d.MarkReach(0, 0, rmTest));
    EXPECT_EQ(LitCount(d), 0);
    EXPECT_TRUE(d.MarkReach(0, 0, rmOn));
    // reach of the corner: 9 cells, less itself, the blue ball and the knocked-out cell
    EXPECT_EQ(LitCount(d), 6 + 1);
    EXPECT_EQ(d.Cells[0][0].Lit, 1);
    EXPECT_EQ(d.Cells[0][1].Lit, 0);
    EXPECT_TRUE(d.MarkReach(0, 0, rmOff));
    EXPECT_EQ(LitCount(d), 0);
}

// The other eight cells in the corner's reach are taken or knocked out. The ball itself must stay
// dark too, as it has nowhere to go.
TEST(MarkReach, BallWithoutEmptyCellLightsNothing) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    PutOnEmpty(d, {{0, 0, csRed},
                   {0, 1, csBlue},
                   {0, 2, csBlue},
                   {1, 0, csBlocked},
                   {1, 1, csBlue},
                   {1, 2, csBlue},
                   {2, 0, csBlocked},
                   {2, 1, csRed},
                   {2, 2, csBlue}});
    EXPECT_FALSE(d.MarkReach(0, 0, rmOn));
    EXPECT_EQ(LitCount(d), 0);
}

TEST(CanMove, NeedsABallWithAnEmptyCellInReach) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    PutOnEmpty(d, {{4, 4, csRed}});
    EXPECT_TRUE(d.CanMove(csRed));
    EXPECT_FALSE(d.CanMove(csBlue));  // no blue ball at all
    // Blue fills the 60 empty cells, so both sides have balls and neither has a move, unlike the
    // case above where blue has no ball.
    for (auto& column : d.Cells)
        for (TCell& cell : column)
            if (cell.State == csEmpty) d.SetCellState(cell, csBlue);
    EXPECT_FALSE(d.CanMove(csRed));  // full board
    EXPECT_FALSE(d.CanMove(csBlue));
}

TEST(FillEmpty, FillsOnlyEmptyCells) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    PutOnEmpty(d, {{4, 4, csRed}, {3, 3, csBlocked}, {2, 2, csBlue}});
    d.FillEmpty(csBlue);
    EXPECT_EQ(d.Cells[3][3].State, csBlocked);
    EXPECT_EQ(d.Cells[4][4].State, csRed);
    EXPECT_EQ(CountOf(d, csEmpty), 0);
    // 61 cells less the three set above leave 58 to fill, and with blue's own ball that makes 59.
    EXPECT_EQ(d.BlueCount, 59);
    EXPECT_EQ(d.RedCount, 1);
}

}  // namespace
