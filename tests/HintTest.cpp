/*
 * Checks the hint on a board inside a fake window. ShowHint picks a move for the person to play,
 * drops any selection and lights the ball with its empty cells in reach; timer ticks then blink
 * the target until the hint ends by itself or a press ends it. The tests fire the timer by hand,
 * so no real time passes. A hint must leave cells, turn, events and undo history as they were.
 */
#include "Engine.h"
#include "FakeWindow.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

namespace {

// Size 4, red to move with one ball at (2,3): "ИИ 2" takes the clone into
// (2,2), "ИИ 3" (one answer deeper) the jump into (2,1), its only best move.
const std::vector<std::string> kDeeperIsDifferent = {"xxxx", "xbxxx", "b..rxx", "b.bxxx.", "xxx.xx", "xxxxb", "xxxb"};

class Hint : public ::testing::Test {
protected:
    void SetUp() override {
        PutColumns(d, kDeeperIsDifferent);
        ASSERT_TRUE(window.StartGame());
        // Starting may leave events of its own; clearing them lets a test claim that the hint
        // added none.
        window.Events.clear();
    }
    TFakeTimer& Timer() { return static_cast<TFakeTimer&>(*d.HintTimer); }

    // Declared before d, because members are initialised in this order and d is bound to the board
    // this window holds. Size 4 matches the seven columns of the position.
    TFakeWindow window{4};
    TDoska& d = *window.Doska;
};

TEST_F(Hint, ShowsTheStrongestPlayersMoveAndLeavesTheBoardAsItWas) {
    const auto before = ColumnsOf(d);
    d.ShowHint();
    ASSERT_TRUE(d.HintShowing());
    EXPECT_EQ(d.HintFrom, (TCellAddr{2, 3}));
    EXPECT_EQ(d.HintTo, (TCellAddr{2, 1}));
    EXPECT_EQ(LitCount(d), 4) << "the ball and its three empty cells in reach";
    EXPECT_FALSE(d.Selected);

    std::string blinks;
    // The target is lit at the start, so five ticks read 0, 1, 0, 1, 0. The sixth would light it
    // again but also ends the hint, so it reads 0 and the loop stops.
    while (d.HintShowing()) {
        Timer().Fire();
        blinks += d.Cells[2][1].Lit ? '1' : '0';
    }
    EXPECT_EQ(blinks, "010100") << "six toggles at the computer's pace, then everything goes off";
    EXPECT_EQ(LitCount(d), 0);
    EXPECT_EQ(ColumnsOf(d), before);
    EXPECT_EQ(window.Turn, csRed);
    EXPECT_FALSE(window.SetupMode);
    EXPECT_TRUE(window.Events.empty()) << "no move, no sound, no turn";
    EXPECT_FALSE(d.Undo()) << "nothing was recorded";
}

TEST_F(Hint, DropsAPendingSelection) {
    d.CellClick(2, 3);
    ASSERT_TRUE(d.Selected);
    d.ShowHint();
    EXPECT_FALSE(d.Selected);
    EXPECT_TRUE(d.HintShowing());
}

TEST_F(Hint, APressEndsItAndThenActs) {
    d.ShowHint();
    // The press that ends the hint is not used up by it: the same press selects the ball and
    // lights its cells.
    d.CellPress(2, 3, TMouseButton::Left);
    EXPECT_FALSE(d.HintShowing());
    EXPECT_TRUE(d.Selected);
    EXPECT_EQ(LitCount(d), 4);
    d.CellPress(2, 2, TMouseButton::Left);
    EXPECT_EQ(d.Cells[2][2].State, csRed) << "the person's own move";
}

TEST(HintRefused, InSetupModeAndWhileAComputerIsToMove) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    d.ShowHint();
    EXPECT_FALSE(d.HintShowing()) << "setup mode";
    // The start gives red the turn, so making red a computer before it leaves no person to move.
    window.Kinds[csRed] = TPlayerKind::LookAheadTwo;
    ASSERT_TRUE(window.StartGame());
    d.ShowHint();
    EXPECT_FALSE(d.HintShowing()) << "a computer is to move";
    EXPECT_EQ(LitCount(d), 0);
}

}  // namespace
