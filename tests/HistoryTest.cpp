/*
 * Checks the game history on made-up positions and moves, without a board or the rules of play.
 * Each test records the position before a move together with that move, then walks back and forth,
 * passing the current position in with every undo or redo. A predicate on the side to move decides
 * where a walk may stop; with a computer playing blue, one undo usually takes back two moves. The
 * numbers given to the helpers tie a position to the move made from it, so a wrong stop shows up
 * as a wrong number.
 */
#include "History.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// A position of a single cell, enough to tell neighbours on the line apart. The state wraps after
// four to keep the cast within 0 to 3, so At(4, csRed) equals At(0, csRed).
TGamePosition At(int n, TCellState turn) { return {{static_cast<TCellState>(n % 4)}, turn}; }
bool Person(TCellState side) { return side == csRed; }  // red a person, blue a computer
// Even numbers are red's moves and odd ones blue's, matching the turns the tests record. The
// number is also the column, so each n gives a different move.
TMoveResult MoveFrom(int n) { return {n % 2 ? csBlue : csRed, {n, 0}, {n, 1}, true, {}}; }
// The from and to cells of MoveFrom(n), the form in which Moves() lists them.
TCellMove Plain(int n) { return {{n, 0}, {n, 1}}; }

TEST(GameHistory, UndoStopsAtThePersonsPositionAndRedoReturns) {
    TGameHistory h;
    h.Record(At(0, csRed), MoveFrom(0));
    h.Record(At(1, csBlue), MoveFrom(1));
    // The history was given only the positions before the moves, so the current one must be handed
    // to Undo; Redo can return it later because of that.
    const TGamePosition now = At(2, csRed);
    EXPECT_EQ(h.Undo(now, Person), At(0, csRed)) << "the computer's answer and the person's move";
    EXPECT_EQ(h.Undo(At(0, csRed), Person), std::nullopt) << "nothing earlier";
    EXPECT_EQ(h.Redo(At(0, csRed), Person), now) << "past the computer's position";
    EXPECT_EQ(h.Redo(now, Person), std::nullopt);
    EXPECT_EQ(h.Undo(now, Person), At(0, csRed)) << "the history survived the round trip";
}

// What an undo or redo would pass over, told before it is made: the
// places on the line of moves it stops at, which it then reaches.
TEST(GameHistory, TheReachOfUndoAndRedoIsKnownBeforehand) {
    TGameHistory h;
    // Positions 0 to 3 are recorded with red, blue, red, blue to move, and the current one is
    // number 4. Undo would skip 3, the computer's, and stop at 2; redo has nothing ahead, so its
    // reach is the current place, 4.
    for (int n = 0; n < 4; ++n) h.Record(At(n, n % 2 ? csBlue : csRed), MoveFrom(n));
    EXPECT_EQ(h.UndoReach(Person), 2u);
    EXPECT_EQ(h.RedoReach(Person), 4u) << "nothing taken back";
    ASSERT_TRUE(h.Undo(At(4, csRed), Person));
    EXPECT_EQ(h.MovesMade(), 2u);
    EXPECT_EQ(h.RedoReach(Person), 4u);
    EXPECT_EQ(h.LineMove(2), MoveFrom(2)) << "taken back, still on the line";
    EXPECT_EQ(h.LineMove(3), MoveFrom(3));
    EXPECT_EQ(h.UndoReach(Person), 0u);
    ASSERT_TRUE(h.Undo(At(2, csRed), Person));
    EXPECT_EQ(h.UndoReach(Person), 0u) << "at the start it would not move";
    EXPECT_EQ(h.RedoReach(Person), 2u) << "the first stop";
    for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(h.LineMove(n), MoveFrom(static_cast<int>(n)));
}

TEST(GameHistory, RedoStopsAtTheLastPositionEvenWithAComputerToMove) {
    TGameHistory h;
    h.Record(At(0, csRed), MoveFrom(0));
    // No person's position lies ahead after the undo, yet redo must still be able to return to the
    // end of the line, or this move could not be brought back.
    const TGamePosition computerToMove = At(1, csBlue);
    ASSERT_EQ(h.Undo(computerToMove, Person), At(0, csRed));
    EXPECT_EQ(h.Redo(At(0, csRed), Person), computerToMove);
}

TEST(GameHistory, NoPersonPositionMeansNothingChanges) {
    TGameHistory h;
    h.Record(At(0, csBlue), MoveFrom(0));
    EXPECT_EQ(h.Undo(At(1, csRed), Person), std::nullopt) << "the computer moved first";
    // Also shows that the refused undo moved nothing over to the redo side.
    EXPECT_EQ(h.Redo(At(1, csRed), Person), std::nullopt);
    EXPECT_EQ(h.Undo(At(1, csRed), [](TCellState) { return true; }), At(0, csBlue)) << "the record was kept";
}

TEST(GameHistory, ANewMoveDropsWhatWasTakenBack) {
    TGameHistory h;
    h.Record(At(0, csRed), MoveFrom(0));
    ASSERT_TRUE(h.Undo(At(1, csRed), Person));
    // The same position and move as before: recording drops the moves taken back even when it
    // repeats one of them.
    h.Record(At(0, csRed), MoveFrom(0));
    EXPECT_EQ(h.Redo(At(2, csBlue), Person), std::nullopt);
    h.Clear();
    EXPECT_EQ(h.Undo(At(2, csBlue), Person), std::nullopt);
}

// The moves so far are those that reached the current position: undo takes
// them off, redo brings them back in order, a new move replaces them.
TEST(GameHistory, MovesFollowUndoAndRedo) {
    TGameHistory h;
    for (int n = 0; n < 4; ++n) h.Record(At(n, n % 2 ? csBlue : csRed), MoveFrom(n));
    const std::vector<TCellMove> all = {Plain(0), Plain(1), Plain(2), Plain(3)};
    EXPECT_EQ(h.Moves(), all);
    // Accepts every side, so each undo or redo moves by exactly one position.
    const auto everyone = [](TCellState) { return true; };
    ASSERT_EQ(h.Undo(At(4, csRed), everyone), At(3, csBlue));
    ASSERT_EQ(h.Undo(At(3, csBlue), Person), At(2, csRed));
    EXPECT_EQ(h.Moves(), std::vector<TCellMove>(all.begin(), all.begin() + 2));
    ASSERT_EQ(h.Redo(At(2, csRed), everyone), At(3, csBlue));
    EXPECT_EQ(h.Moves(), std::vector<TCellMove>(all.begin(), all.begin() + 3));
    ASSERT_EQ(h.Redo(At(3, csBlue), everyone), At(4, csRed));
    EXPECT_EQ(h.Moves(), all) << "each move came back with its position";
    ASSERT_EQ(h.Undo(At(4, csRed), Person), At(2, csRed));
    // Number 7 occurs nowhere else on the line, so the list below proves that moves 2 and 3 were
    // replaced and not kept.
    h.Record(At(2, csRed), MoveFrom(7));
    EXPECT_EQ(h.Moves(), (std::vector<TCellMove>{Plain(0), Plain(1), Plain(7)}));
}

// The last move is the one that reached the current position, read from the
// same record as the moves so far.
TEST(GameHistory, TheLastMoveFollowsUndoAndRedo) {
    TGameHistory h;
    EXPECT_EQ(h.LastMove(), nullptr);
    // Three moves leave blue, the computer, to move at position 3, so the first undo takes back
    // one move and the second takes back two.
    for (int n = 0; n < 3; ++n) h.Record(At(n, n % 2 ? csBlue : csRed), MoveFrom(n));
    ASSERT_NE(h.LastMove(), nullptr);
    EXPECT_EQ(*h.LastMove(), MoveFrom(2));
    ASSERT_EQ(h.Undo(At(3, csBlue), Person), At(2, csRed));
    ASSERT_NE(h.LastMove(), nullptr);
    EXPECT_EQ(*h.LastMove(), MoveFrom(1)) << "the move that reached the restored position";
    ASSERT_EQ(h.Undo(At(2, csRed), Person), At(0, csRed));
    EXPECT_EQ(h.LastMove(), nullptr) << "back at the start";
    ASSERT_EQ(h.Redo(At(0, csRed), Person), At(2, csRed));
    ASSERT_NE(h.LastMove(), nullptr);
    EXPECT_EQ(*h.LastMove(), MoveFrom(1));
    // Position 3 is the computer's, but it is the end of the line, so redo stops there.
    ASSERT_EQ(h.Redo(At(2, csRed), Person), At(3, csBlue));
    EXPECT_EQ(*h.LastMove(), MoveFrom(2)) << "the whole move back, captures and all";
    h.Clear();
    EXPECT_EQ(h.LastMove(), nullptr);
}

}  // namespace
