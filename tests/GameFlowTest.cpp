/*
 * Drives the board through CellClick as a user would and checks what becomes of the cells, the
 * turn and the calls made to the window. TFakeWindow keeps those calls as strings in Events, so a
 * test can compare both what happened and in which order. The tests set up a position, start the
 * game, usually clear the events of the start, and then click a ball and its target. When a game
 * ends, the window is back in setup mode and the board shows the layout it started from.
 */
#include "FakeWindow.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

class ClickProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        // Red has a ball with another of its own within reach, and blue's corner ball is far
        // enough away that no click on red's side touches it.
        PutOnEmpty(d, {{4, 4, csRed}, {4, 6, csRed}, {0, 0, csBlue}});
        ASSERT_TRUE(window.StartGame());
        // Drops what starting the game recorded, so the tests compare only the events of their own
        // clicks.
        window.Events.clear();
    }
    TFakeWindow window;
    // Bound to the window's board, so it has to be declared after window: members are initialised
    // in the order of their declaration.
    TDoska& d = *window.Doska;
};

TEST_F(ClickProtocol, SelectLightsBallAndReach) {
    d.CellClick(4, 4);
    EXPECT_TRUE(d.Selected);
    EXPECT_EQ(d.SelCol, 4);
    EXPECT_EQ(d.SelIdx, 4);
    EXPECT_EQ(LitCount(d), 17 + 1);  // 19 in reach less itself and the other red ball, plus the ball
}

TEST_F(ClickProtocol, MoveIntoLitCellClearsHighlightsAndPassesTheTurn) {
    d.CellClick(4, 4);
    d.CellClick(4, 5);
    EXPECT_FALSE(d.Selected);
    EXPECT_EQ(LitCount(d), 0);
    EXPECT_EQ(d.Cells[4][5].State, csRed);
    EXPECT_EQ(window.Turn, csBlue);
    // The sound and the pause come before the turn passes to blue; comparing the whole list also
    // rules out extra events.
    EXPECT_EQ(window.Events, (Events{"sound Copy.wav", "pause 1000", "flags blue", "cursor"}));
}

TEST_F(ClickProtocol, AnyOtherClickOnlyDeselects) {
    const TCellAddr others[] = {{4, 4}, {0, 4}, {4, 6}, {0, 0}};  // itself, unlit, own ball, other side
    for (TCellAddr other : others) {
        // Selecting again in each round works only if the click before it left nothing selected.
        d.CellClick(4, 4);
        ASSERT_TRUE(d.Selected);
        d.CellClick(other.Col, other.Idx);
        // This holds for (4,6) too: clicking another ball of one's own drops the selection and
        // does not move it there.
        EXPECT_FALSE(d.Selected);
        EXPECT_EQ(LitCount(d), 0);
        EXPECT_EQ(window.Turn, csRed);
    }
    EXPECT_EQ(CountOf(d, csRed), 2);
    EXPECT_TRUE(window.Events.empty());
}

TEST_F(ClickProtocol, OtherSideOrEmptyCellDoNothing) {
    // Blue's ball while red is to move, then an empty cell with nothing selected.
    d.CellClick(0, 0);
    d.CellClick(2, 2);
    EXPECT_FALSE(d.Selected);
    EXPECT_EQ(LitCount(d), 0);
}

TEST(ClickProtocolStuck, OwnBallWithoutMoveSelectsNothing) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    // The corner has eight other cells within two steps, all of them blue here. The second red
    // ball at (4,4) gives red a legal move, so the side as a whole is not blocked.
    PutOnEmpty(d, {{0, 0, csRed},
                   {0, 1, csBlue},
                   {0, 2, csBlue},
                   {1, 0, csBlue},
                   {1, 1, csBlue},
                   {1, 2, csBlue},
                   {2, 0, csBlue},
                   {2, 1, csBlue},
                   {2, 2, csBlue},
                   {4, 4, csRed}});
    ASSERT_TRUE(window.StartGame());
    d.CellClick(0, 0);
    EXPECT_FALSE(d.Selected);
    EXPECT_EQ(LitCount(d), 0);
}

// Blue's only ball in the corner loses its last empty cell within reach
// when red clones into (2,1) next to it, without capturing it.
TEST(GameEnd, BlockedSideLeavesItsEmptyCellsToTheOther) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    PutOnEmpty(d, {{0, 0, csBlue},
                   {0, 1, csRed},
                   {0, 2, csRed},
                   {1, 0, csRed},
                   {1, 1, csRed},
                   {1, 2, csRed},
                   {2, 0, csRed},
                   {2, 2, csRed}});
    ASSERT_TRUE(window.StartGame());
    const auto layout = ColumnsOf(d);
    window.Events.clear();
    d.CellClick(2, 2);
    d.CellClick(2, 1);
    // Red's 7 balls become 8 with the clone, and the 52 empty cells of the 61 go to red as well: 8
    // + 52 = 60 against blue's 1. The six short pauses come between the repaint and the winner's
    // sound.
    EXPECT_EQ(window.Events, (Events{"sound Copy.wav", "pause 1000", "flags blue", "repaint", "pause 400", "pause 400",
                                     "pause 400", "pause 400", "pause 400", "pause 400", "sound PlayerWin.wav",
                                     "result red 60:1 empty 0", "stop sound", "mode setup", "cursor"}));
    EXPECT_EQ(window.Turn, csBlue) << "the blocked side stays to move";
    EXPECT_TRUE(window.SetupMode);
    EXPECT_EQ(ColumnsOf(d), layout);
    EXPECT_EQ(LitCount(d), 0);
    EXPECT_FALSE(d.Selected);
}

// One full-board ending, played by a single red move from a nearly full size-4 board.
struct EndCase {
    const char* name;
    std::vector<std::string> columns;  // size 4, one empty cell at (3,3), red moves (3,2) -> (3,3)
    // 0 is a person and 1 to 3 are computer players, turned into the window's type by
    // PlayerKindOf.
    int redKind, blueKind;
    std::string result;
    // True only in the rows where a person beats a computer, whichever colour the person has.
    bool video;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// In the first row each side has 18 balls. Red's clone into (3,3) makes 19 and captures the three
// blue neighbours (3,4), (4,2) and (4,3), which gives 22:15. Knocking out cells of red's side
// changes the outcome: 9 red balls end at 13:15, and 11 at 15:15, the draw.
const EndCase kEndCases[] = {
    {"person beats computer",
     {"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"},
     0,
     1,
     "result red 22:15 empty 0",
     true},
    {"computer beats person",
     {"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"},
     3,
     0,
     "result red 22:15 empty 0",
     false},
    {"two persons",
     {"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"},
     0,
     0,
     "result red 22:15 empty 0",
     false},
    {"two computers",
     {"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"},
     1,
     2,
     "result red 22:15 empty 0",
     false},
    {"blue person beats computer",
     {"xxxx", "xxxxx", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"},
     2,
     0,
     "result blue 13:15 empty 0",
     true},
    {"draw",
     {"xxxx", "xxxrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"},
     0,
     1,
     "result draw 15:15 empty 0",
     false},
};

class GameEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameEndTest, FullBoardResultFollowsTheCounts) {
    const EndCase& c = GetParam();
    TFakeWindow window(4);
    TDoska& d = *window.Doska;
    PutColumns(d, c.columns);
    window.Kinds[csRed] = PlayerKindOf(c.redKind);
    window.Kinds[csBlue] = PlayerKindOf(c.blueKind);
    ASSERT_TRUE(window.StartGame());
    window.Events.clear();
    // The test clicks red's move itself, also in the rows where red is a computer.
    d.CellClick(3, 2);
    d.CellClick(3, 3);
    EXPECT_EQ(window.EventsStartingWith("result"), Events{c.result});
    EXPECT_EQ(window.EventsStartingWith("video").size(), c.video ? 1u : 0u);
    // A draw has no winner to show, so the six short pauses and the winner's sound are expected to
    // be missing.
    const bool draw = c.result.starts_with("result draw");
    EXPECT_EQ(window.EventsStartingWith("pause 400").size(), draw ? 0u : 6u);
    EXPECT_EQ(window.EventsStartingWith("sound PlayerWin").size(), draw ? 0u : 1u);
    EXPECT_EQ(ColumnsOf(d), c.columns);
    EXPECT_EQ(LitCount(d), 0) << "the winner's balls end unlit";
}

INSTANTIATE_TEST_SUITE_P(Results, GameEndTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(HeadlessGame, PlaysToTheEndOnEverySizeAndReturnsToTheLayout) {
    for (int size : {4, 5, 6}) {
        TFakeWindow window(size);
        TDoska& d = *window.Doska;
        window.SoundEnabled = false;
        const auto layout = ColumnsOf(d);
        ASSERT_TRUE(window.StartGame());
        int moves = 0;
        // The end of a game puts the window back into setup mode, which is what stops this loop.
        while (!window.SetupMode) {
            // A bound, so that a game which never ends fails the test and does not hang it.
            ASSERT_LT(moves, 2000);
            // A side that cannot move should already have ended the game, so a missing move here
            // is a failure.
            const auto move = FirstLegalMove(d, window.Turn);
            ASSERT_TRUE(move) << "the game should have ended";
            d.CellClick(move->first.Col, move->first.Idx);
            d.CellClick(move->second.Col, move->second.Idx);
            ++moves;
            // The board's running counts must match a fresh count after each move, including the
            // last, when the layout has been put back.
            EXPECT_EQ(d.RedCount, CountOf(d, csRed));
            EXPECT_EQ(d.BlueCount, CountOf(d, csBlue));
        }
        const Events results = window.EventsStartingWith("result");
        ASSERT_EQ(results.size(), 1u) << "size " << size;
        EXPECT_TRUE(results[0].ends_with("empty 0"));
        // Guards against a game that ends almost at once and would pass the other checks.
        EXPECT_GT(moves, 10);
        EXPECT_EQ(ColumnsOf(d), layout);
        EXPECT_EQ(d.RedCount, 3);
        EXPECT_EQ(d.BlueCount, 3);
    }
}

}  // namespace
