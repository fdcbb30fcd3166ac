#include "History.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

TGamePosition At(int n, TCellState turn) { return {{static_cast<TCellState>(n % 4)}, turn, {}}; }
bool Person(TCellState side) { return side == csRed; }  // red a person, blue a computer

TEST(GameHistory, UndoStopsAtThePersonsPositionAndRedoReturns) {
    TGameHistory h;
    h.Record(At(0, csRed));
    h.Record(At(1, csBlue));
    const TGamePosition now = At(2, csRed);
    EXPECT_EQ(h.Undo(now, Person), At(0, csRed)) << "the computer's answer and the person's move";
    EXPECT_EQ(h.Undo(At(0, csRed), Person), std::nullopt) << "nothing earlier";
    EXPECT_EQ(h.Redo(At(0, csRed), Person), now) << "past the computer's position";
    EXPECT_EQ(h.Redo(now, Person), std::nullopt);
    EXPECT_EQ(h.Undo(now, Person), At(0, csRed)) << "the history survived the round trip";
}

TEST(GameHistory, RedoStopsAtTheLastPositionEvenWithAComputerToMove) {
    TGameHistory h;
    h.Record(At(0, csRed));
    const TGamePosition computerToMove = At(1, csBlue);
    ASSERT_EQ(h.Undo(computerToMove, Person), At(0, csRed));
    EXPECT_EQ(h.Redo(At(0, csRed), Person), computerToMove);
}

TEST(GameHistory, NoPersonPositionMeansNothingChanges) {
    TGameHistory h;
    h.Record(At(0, csBlue));
    EXPECT_EQ(h.Undo(At(1, csRed), Person), std::nullopt) << "the computer moved first";
    EXPECT_EQ(h.Redo(At(1, csRed), Person), std::nullopt);
    EXPECT_EQ(h.Undo(At(1, csRed), [](TCellState) { return true; }), At(0, csBlue)) << "the record was kept";
}

TEST(GameHistory, ANewMoveDropsWhatWasTakenBack) {
    TGameHistory h;
    h.Record(At(0, csRed));
    ASSERT_TRUE(h.Undo(At(1, csRed), Person));
    h.Record(At(0, csRed));
    EXPECT_EQ(h.Redo(At(2, csBlue), Person), std::nullopt);
    h.Clear();
    EXPECT_EQ(h.Undo(At(2, csBlue), Person), std::nullopt);
}

}  // namespace
