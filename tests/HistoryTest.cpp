#include "FakeWindow.h"
#include "History.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

TGamePosition At(int n, TCellState turn) { return {{static_cast<TCellState>(n % 4)}, turn}; }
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

// Red is a person, blue the greedy player; the fake timers fire on demand.
class TakeBack : public ::testing::Test {
protected:
    void SetUp() override {
        window.Kinds[csBlue] = TPlayerKind::Greedy;
        ASSERT_TRUE(window.StartGame());
    }
    TFakeTimer& Hod() { return static_cast<TFakeTimer&>(*window.TimerHod); }
    TFakeTimer& Blink() { return static_cast<TFakeTimer&>(*d.BlinkTimer); }
    void PersonMoves() {
        const auto move = FirstLegalMove(d, window.Turn);
        d.CellClick(move->first.Col, move->first.Idx);
        d.CellClick(move->second.Col, move->second.Idx);
    }
    void ComputerMoves() {
        Hod().Fire();
        while (Blink().Enabled()) Blink().Fire();
    }
    struct Seen {
        std::vector<std::string> columns;
        int red, blue, redLabel, blueLabel;
        TCellState turn;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen Now() const { return {ColumnsOf(d), d.RedCount, d.BlueCount, window.RedLabel, window.BlueLabel, window.Turn}; }
    void ExpectQuiet() {
        EXPECT_FALSE(Hod().Enabled());
        EXPECT_FALSE(Blink().Enabled());
        EXPECT_FALSE(d.Selected);
        EXPECT_EQ(LitCount(d), 0);
    }

    TFakeWindow window;
    TDoska& d = *window.Doska;
};

TEST_F(TakeBack, PersonAgainstComputerTakesBackBothMovesAndRedoesThem) {
    const Seen start = Now();
    PersonMoves();
    ComputerMoves();
    ASSERT_EQ(window.Turn, csRed);
    const Seen answered = Now();
    window.Events.clear();

    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(Now(), start);
    ExpectQuiet();
    EXPECT_EQ(window.Events, (Events{"flags red", "cursor"})) << "no sound, no pause";
    EXPECT_FALSE(d.Undo()) << "no earlier position";

    window.Events.clear();
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(Now(), answered);
    ExpectQuiet();
    EXPECT_EQ(window.Events, (Events{"flags red", "cursor"}));
    EXPECT_FALSE(d.Redo());
}

TEST_F(TakeBack, UndoDuringTheBlinkCancelsTheComputerTurn) {
    const Seen start = Now();
    PersonMoves();
    const Seen moved = Now();
    Hod().Fire();
    Blink().Fire();
    ASSERT_TRUE(Blink().Enabled());
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(Now(), start);
    ExpectQuiet();

    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(Now(), moved);
    EXPECT_TRUE(Hod().Enabled()) << "the computer to move is armed again";
    ComputerMoves();
    EXPECT_EQ(window.Turn, csRed);
}

TEST_F(TakeBack, UndoWhileTheComputerWaitsCancelsIt) {
    const Seen start = Now();
    PersonMoves();
    ASSERT_TRUE(Hod().Enabled());
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(Now(), start);
    ExpectQuiet();
}

TEST_F(TakeBack, ANewMoveAfterUndoDropsTheRedo) {
    PersonMoves();
    ComputerMoves();
    ASSERT_TRUE(d.Undo());
    PersonMoves();
    EXPECT_FALSE(d.Redo());
}

TEST_F(TakeBack, GameEndAndStopClearTheHistory) {
    PersonMoves();
    ComputerMoves();
    window.SetupMode = true;
    window.ShowMode();  // a confirmed stop, as at the end of a game
    EXPECT_FALSE(d.Undo()) << "setup mode";
    ASSERT_TRUE(window.StartGame());
    EXPECT_FALSE(d.Undo()) << "a new game starts with no history";
}

TEST(TakeBackPersons, OneMoveAtATime) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    ASSERT_TRUE(window.StartGame());
    std::vector<std::vector<std::string>> seen{ColumnsOf(d)};
    for (int k = 0; k < 2; ++k) {
        const auto move = FirstLegalMove(d, window.Turn);
        d.CellClick(move->first.Col, move->first.Idx);
        d.CellClick(move->second.Col, move->second.Idx);
        seen.push_back(ColumnsOf(d));
    }
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(ColumnsOf(d), seen[1]);
    EXPECT_EQ(window.Turn, csBlue);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(ColumnsOf(d), seen[0]);
    EXPECT_EQ(window.Turn, csRed);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(ColumnsOf(d), seen[1]);
    EXPECT_EQ(window.Turn, csBlue);
    EXPECT_EQ(d.RedCount, CountOf(d, csRed));
    EXPECT_EQ(d.BlueCount, CountOf(d, csBlue));
}

TEST(TakeBackComputers, NothingWhileTwoComputersPlay) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    window.Kinds[csRed] = TPlayerKind::Greedy;
    window.Kinds[csBlue] = TPlayerKind::LookAheadOne;
    ASSERT_TRUE(window.StartGame());
    auto& hod = static_cast<TFakeTimer&>(*window.TimerHod);
    auto& blink = static_cast<TFakeTimer&>(*d.BlinkTimer);
    for (int k = 0; k < 3; ++k) {
        hod.Fire();
        while (blink.Enabled()) blink.Fire();
    }
    const auto before = ColumnsOf(d);
    EXPECT_FALSE(d.Undo());
    EXPECT_EQ(ColumnsOf(d), before);
    EXPECT_TRUE(hod.Enabled()) << "the next computer turn is left alone";
}

TEST(TakeBackSetup, NothingInSetupMode) {
    TFakeWindow window;
    TDoska& d = *window.Doska;
    d.CellPress(4, 4, TMouseButton::Left);
    EXPECT_FALSE(d.Undo());
    EXPECT_FALSE(d.Redo());
    EXPECT_EQ(d.Cells[4][4].State, csBlue);
}

}  // namespace
