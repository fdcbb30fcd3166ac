/*
 * Checks the literal board and the reference player on positions small enough to work out by hand.
 * One size 4 position serves the move cases, the search table and the refusals, where it is
 * spoiled in a different way each time. Further checks cover a side that has a ball but no move.
 */
#include "CaseName.h"
#include "LiteralBoard.h"
#include "Reference.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Size 4; see Search.WorkedValuesOfOneAnswer.
const std::vector<std::string> kWorked = {"xxxx", "xbxxx", "b..rxx", "b.bxxx.", "xxx.xx", "xxxxb", "xxxb"};

// Gain and After are worked out for red moving on kWorked. A clone is worth 15 and each captured
// ball 10, so the clone taking two gives 15 + 20 = 35 and the jump taking three gives 30.
struct TMoveCase {
    const char* Name;
    TCellAddr From;
    TCellAddr To;
    int Gain;
    std::vector<std::string> After;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const TMoveCase& c, std::ostream* os) { *os << c.Name; }

// The reference is only as good as its moves: each is checked by hand here,
// so that a fault it shared with the engine would not pass the cross-check.
const TMoveCase kMoves[] = {
    {"clone capturing two", {2, 3}, {2, 2}, 35, {"xxxx", "xrxxx", "b.rrxx", "b.rxxx.", "xxx.xx", "xxxxb", "xxxb"}},
    {"jump capturing three", {2, 3}, {2, 1}, 30, {"xxxx", "xrxxx", "rr..xx", "b.rxxx.", "xxx.xx", "xxxxb", "xxxb"}},
    {"jump among knocked-out cells",
     {2, 3},
     {4, 3},
     0,
     {"xxxx", "xbxxx", "b...xx", "b.bxxx.", "xxxrxx", "xxxxb", "xxxb"}},
};

class LiteralMove : public ::testing::TestWithParam<TMoveCase> {};

TEST_P(LiteralMove, GainsAndTurnsTheRing) {
    const TMoveCase& c = GetParam();
    TLiteralBoard board(kWorked);
    // The trial call runs first on the same board that then takes the real move, so a cell it
    // changed would show up in the comparison below.
    EXPECT_EQ(board.DoMove(c.To, c.From, csRed, false), c.Gain);
    EXPECT_EQ(board.Columns(), kWorked) << "imagined only";
    EXPECT_EQ(board.DoMove(c.To, c.From, csRed, true), c.Gain);
    EXPECT_EQ(board.Columns(), c.After);
}

INSTANTIATE_TEST_SUITE_P(Worked, LiteralMove, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return CaseName(info.param.Name); });

TEST(LiteralReading, WorkedValuesOfOneAnswer) {
    TLiteralBoard board(kWorked);
    std::vector<TEntry> entries;
    // Level 2 sets the best greedy answer against each gain: 30 - 45 = -15, 35 - 45 = -10 and 0 -
    // 15 = -15. The clone into (2,2) wins alone, so no tie is drawn and the result is fixed.
    const TRefMove move = RefDecide(board, csRed, 2, &entries);
    EXPECT_EQ(entries,
              (std::vector<TEntry>{{{2, 3}, {2, 1}, 30, 45}, {{2, 3}, {2, 2}, 35, 45}, {{2, 3}, {4, 3}, 0, 15}}));
    EXPECT_TRUE(move.Found);
    EXPECT_EQ(move.Value, -10);
    EXPECT_EQ(move.To, (TCellAddr{2, 2}));
    EXPECT_EQ(board.Columns(), kWorked);
}

TEST(LiteralReading, BlockedSideCannotMove) {
    // The board does have empty cells, both in column 3, but they lie out of reach of red's single
    // ball at (0,0).
    TLiteralBoard board({"rbbb", "bbxxx", "xxxxxx", "xxxx..x", "xxxxxx", "xxxxx", "xxxb"});
    EXPECT_FALSE(board.HasEmptyInReach({0, 0}));
    EXPECT_FALSE(board.CanMove(csRed));
    EXPECT_FALSE(RefDecide(board, csRed, 1).Found);
    EXPECT_TRUE(TLiteralBoard(kWorked).CanMove(csRed));
}

TEST(LiteralReading, RefusesColumnsOfNoBoard) {
    // In turn: a column missing, which makes the count even; a last column of three cells where
    // size 4 needs four; and a letter that stands for no state.
    for (const std::vector<std::string>& columns :
         {std::vector<std::string>{"xxxx", "xbxxx", "b..rxx", "b.bxxx.", "xxx.xx", "xxxxb"},
          std::vector<std::string>{"xxxx", "xbxxx", "b..rxx", "b.bxxx.", "xxx.xx", "xxxxb", "xxx"},
          std::vector<std::string>{"xxxx", "xbxxx", "b..rxx", "b.bxxx.", "xxx.xx", "xxxxb", "xxxq"}})
        EXPECT_THROW(TLiteralBoard{columns}, std::invalid_argument);
}

}  // namespace
