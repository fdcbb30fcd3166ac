/*
 * Checks the rules of TGame without a window: setup edits, starting, moves with their captures,
 * the end of a game and undo. Boards are written as text columns and read back the same way, so a
 * whole position compares in one line. A game is in setup until Start accepts the position, and
 * edits count only there, so the tests arrange board and players first, then start, then play.
 * Play takes the moves of either side, which lets a test make a computer's answer by hand.
 */
#include "CaseName.h"
#include "Game.h"
#include "PositionText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets the cells in setup; one string per column, top to bottom.
void Put(TGame& game, const std::vector<std::string>& columns) {
    // A board of size n has 2n - 1 columns, so 7 columns give (7 + 1) / 2 = 4, and 9 and 11 give 5
    // and 6. The size goes in first because SetSize lays out the default balls, which SetCells
    // then replaces.
    game.SetSize(static_cast<int>(columns.size() + 1) / 2);
    game.SetCells(PositionOfColumns(columns));
}

TEST(Game, DefaultLayoutOnEverySize) {
    const std::pair<int, std::vector<std::string>> layouts[] = {
        {4, {"r..b", ".....", "......", "b.....r", "......", ".....", "r..b"}},
        {5, {"r...b", "......", ".......", "........", "b.......r", "........", ".......", "......", "r...b"}},
    };
    // One game serves every size, so each SetSize has to lay out the board afresh, with nothing
    // left over from the size before.
    TGame game;
    for (const auto& [size, columns] : layouts) {
        game.SetSize(size);
        EXPECT_EQ(ColumnsOfPosition(game.Position()), columns) << "size " << size;
        EXPECT_EQ(game.Count(csRed), 3);
        EXPECT_EQ(game.Count(csBlue), 3);
    }
    game.SetSize(6);
    EXPECT_EQ(game.Position().Masks->Valid.Count(), 91);
}

// Left cycles empty, blue, red, blue; right empties a ball and toggles an
// empty cell between empty and knocked out; left on a knocked-out cell
// puts a blue ball there.
TEST(Game, SetupEditsCycleTheCell) {
    TGame game;
    const std::pair<TCellEdit, TCellState> edits[] = {
        {TCellEdit::Place, csBlue},    {TCellEdit::Place, csRed},     {TCellEdit::Place, csBlue},
        {TCellEdit::Clear, csEmpty},   {TCellEdit::Clear, csBlocked}, {TCellEdit::Clear, csEmpty},
        {TCellEdit::Clear, csBlocked}, {TCellEdit::Place, csBlue},    {TCellEdit::Clear, csEmpty},
    };
    // Each edit starts from the state the one before it left, so the order of the list matters. It
    // leaves a knocked-out cell once by Clear, to empty, and once by Place, to blue.
    for (const auto& [edit, after] : edits) {
        game.EditCell({4, 4}, edit);
        EXPECT_EQ(game.At({4, 4}), after);
    }
}

TEST(Game, StartNeedsBothSidesToMoveAndKeepsTheLayout) {
    TGame game;
    // A new game has the size 5 layout, where these are blue's three balls. Without a ball blue
    // has no move, so Start refuses and the game stays in setup.
    for (TCellAddr blue : {TCellAddr{0, 4}, TCellAddr{4, 0}, TCellAddr{8, 4}}) game.EditCell(blue, TCellEdit::Clear);
    EXPECT_FALSE(game.Start());
    EXPECT_TRUE(game.InSetup());

    // The eight other cells within two steps of (0,0) are knocked out, so red has a ball but no
    // move, while blue's ball in the opposite corner is free.
    Put(game, {"rxx.", "xxx..", "xxx...", ".......", "......", ".....", "...b"});  // red's ball walled in
    EXPECT_TRUE(game.Targets({0, 0}).empty());
    EXPECT_FALSE(game.Start());

    game.SetSize(5);
    const auto layout = ColumnsOfPosition(game.Position());
    ASSERT_TRUE(game.Start());
    game.Play({0, 0}, {0, 1});
    game.EditCell({4, 4}, TCellEdit::Place);  // no edits in a game
    EXPECT_EQ(game.At({4, 4}), csEmpty);
    // What comes back is the layout as it stood at Start, not the board with the clone at (0,1).
    game.ReturnToSetup();
    EXPECT_EQ(ColumnsOfPosition(game.Position()), layout);
}

struct TMoveCase {
    const char* Name;
    std::vector<std::string> Columns;  // size 5, red to move
    TCellAddr From, To;
    bool Clone;
    std::vector<TCellAddr> Captured;  // in ring order
};

void PrintTo(const TMoveCase& c, std::ostream* os) { *os << c.Name; }

class GameMove : public ::testing::TestWithParam<TMoveCase> {};

TEST_P(GameMove, MakesTheMoveAndReportsItsCapturesInRingOrder) {
    const TMoveCase& c = GetParam();
    TGame game;
    Put(game, c.Columns);
    // Start refuses when a side cannot move, so even the cases that capture nothing hold a blue
    // ball with room around it.
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.IsLegal(c.From, c.To));
    const TMoveResult move = game.Play(c.From, c.To);
    EXPECT_EQ(move.Clone, c.Clone);
    EXPECT_EQ(move.Captured, c.Captured);
    EXPECT_EQ(game.At(c.From), c.Clone ? csRed : csEmpty);
    EXPECT_EQ(game.At(c.To), csRed);
    for (TCellAddr captured : c.Captured) EXPECT_EQ(game.At(captured), csRed);
    // The turn passes even in the last case, where all three blue balls are captured and blue has
    // none left.
    EXPECT_EQ(game.Turn(), csBlue);
}

// Captures come from the ring of the target only, even after a jump. In the third case the ball at
// (4,7) is two steps from the target (4,5), so it stays blue and is not listed.
const TMoveCase kMoves[] = {
    {"clone",
     {"b....", "......", ".......", "........", "....r....", "........", ".......", "......", "....."},
     {4, 4},
     {4, 5},
     true,
     {}},
    {"jump",
     {"b....", "......", ".......", "........", "....r....", "........", ".......", "......", "....."},
     {4, 4},
     {4, 6},
     false,
     {}},
    {"clone capturing two",
     {".....", "......", ".......", ".....b..", "....r..b.", ".....b..", ".......", "......", "....."},
     {4, 4},
     {4, 5},
     true,
     {{3, 5}, {5, 5}}},
    {"jump capturing three past empty and knocked-out cells",
     {".....", "......", ".......", "...bx...", "..r..b...", "...rb...", ".......", "......", "....."},
     {4, 2},
     {4, 4},
     false,
     {{3, 3}, {4, 5}, {5, 4}}},
};

// gtest takes only letters, digits and underscores in the name of a parameterised case, and these
// names hold spaces and a hyphen, so they go through CaseName.
INSTANTIATE_TEST_SUITE_P(Moves, GameMove, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return CaseName(info.param.Name); });

TEST(Game, IllegalMovesAreRefused) {
    TGame game;
    ASSERT_TRUE(game.Start());
    // Red holds (0,0) and blue (0,4), with the three cells between them empty, so each refusal
    // here has a single cause.
    EXPECT_FALSE(game.IsLegal({0, 0}, {0, 3})) << "three steps";
    EXPECT_FALSE(game.IsLegal({0, 4}, {0, 3})) << "the other side's ball";
    EXPECT_FALSE(game.IsLegal({0, 1}, {0, 2})) << "no ball";
    EXPECT_TRUE(game.Targets({0, 4}).empty()) << "not the side to move";
}

// Blue's only ball in the corner loses its last empty cell within reach
// when red clones next to it, without capturing it.
TEST(Game, ABlockedSideLeavesTheEmptyCellsToTheOther) {
    TGame game;
    // The one empty cell within blue's reach is (2,1). It is two steps from the corner, so a red
    // ball there takes blue's last move but does not have blue's ball in its ring.
    Put(game, {"brr..", "rrr...", "r.r....", "........", ".........", "........", ".......", "......", "....."});
    ASSERT_TRUE(game.Start());
    game.Play({2, 2}, {2, 1});
    ASSERT_TRUE(game.Blocked());
    EXPECT_EQ(game.Finish(), TGameResult::RedWins);
    // Finish gives the remaining empty cells to red: 61 cells less blue's one make 60, as none is
    // knocked out.
    EXPECT_EQ(game.Count(csRed), 60);
    EXPECT_EQ(game.Count(csBlue), 1);
    EXPECT_EQ(game.Turn(), csBlue) << "the blocked side stays to move";
}

TEST(Game, TheResultFollowsTheCounts) {
    // Size 4, one empty cell at (3,3); red fills it from (3,2).
    const std::pair<std::vector<std::string>, TGameResult> cases[] = {
        {{"rrrr", "rrrrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"}, TGameResult::RedWins},
        {{"xxxx", "xxxxx", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"}, TGameResult::BlueWins},
        {{"xxxx", "xxxrr", "rrrrrr", "rrr.bbb", "bbbbbb", "bbbbb", "bbbb"}, TGameResult::Draw},
    };
    // The clone adds one red ball and captures (3,4), (4,2) and (4,3), so red gains four and blue
    // falls from 18 to 15. Red goes from 18 to 22 in the first case, from 9 to 13 in the second
    // and from 11 to 15 in the third. The board is then full, so Finish has nothing to fill.
    for (const auto& [columns, result] : cases) {
        TGame game;
        Put(game, columns);
        ASSERT_TRUE(game.Start());
        game.Play({3, 2}, {3, 3});
        ASSERT_TRUE(game.Blocked());
        EXPECT_EQ(game.Finish(), result);
    }
}

// Undo goes back to the last position with a person to move, over a
// computer's answer; redo comes forward again; a new move drops the redo.
TEST(Game, UndoAndRedoStopWhereAPersonIsToMove) {
    TGame game;
    game.SetPlayer(csBlue, TPlayerKind::Greedy);
    ASSERT_TRUE(game.Start());
    const auto start = ColumnsOfPosition(game.Position());
    game.Play({0, 0}, {0, 1});
    game.Play({0, 4}, {0, 3});  // the computer's answer
    const auto after = ColumnsOfPosition(game.Position());
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(ColumnsOfPosition(game.Position()), start);
    EXPECT_EQ(game.Turn(), csRed);
    EXPECT_FALSE(game.Undo()) << "nothing further back";
    ASSERT_TRUE(game.Redo());
    EXPECT_EQ(ColumnsOfPosition(game.Position()), after);
    ASSERT_TRUE(game.Undo());
    // Two undone moves are waiting for redo at this point, and this different move takes their
    // place.
    game.Play({0, 0}, {1, 0});
    EXPECT_FALSE(game.Redo());
}

TEST(Game, UndoNeedsAPersonAndAGame) {
    TGame game;
    EXPECT_FALSE(game.Undo()) << "setup";
    game.SetPlayer(csRed, TPlayerKind::Greedy);
    game.SetPlayer(csBlue, TPlayerKind::LookAheadOne);
    ASSERT_TRUE(game.Start());
    game.Play({0, 0}, {0, 1});
    EXPECT_FALSE(game.Undo()) << "two computers";
    game.ReturnToSetup();
    game.SetPlayer(csRed, TPlayerKind::Person);
    game.SetPlayer(csBlue, TPlayerKind::Person);
    // The moves below open with red's corner ball, so red has to be the side to start.
    game.SetFirst(csRed);
    ASSERT_TRUE(game.Start());
    game.Play({0, 0}, {0, 1});
    game.Play({0, 4}, {0, 3});
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.Turn(), csBlue) << "between persons, one move at a time";
    // Blue's move was just taken back and could still be redone, so the refusal below shows that
    // the return to setup drops it.
    game.ReturnToSetup();
    EXPECT_FALSE(game.Redo()) << "a game's history ends with it";
}

}  // namespace
