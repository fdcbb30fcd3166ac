#include "Engine.h"
#include "Geometry.h"
#include "RandomPositions.h"
#include "Tie.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// rand() is seeded and the number it would give next is remembered, so a
// test can tell whether anything drew from it.
struct TRandWatch {
    explicit TRandWatch(unsigned seed) : seed_(seed) {
        std::srand(seed);
        next_ = std::rand();
        std::srand(seed);
    }
    bool Untouched() const { return std::rand() == next_; }

private:
    unsigned seed_;
    int next_;
};

// Clone and jump targets are found by shifting whole sets; the shifts must
// give exactly the geometry's neighbours, and two of them must cover every
// cell at distance 2.
TEST(BoardMasks, ShiftsAgreeWithTheGeometry) {
    for (int size = 4; size <= 6; ++size) {
        const TGeometry& g = TGeometry::For(size);
        const TBoardMasks& m = TBoardMasks::For(size);
        int previous = -1;
        for (int flat = 0; flat < g.CellCount(); ++flat) {
            const int bit = m.Bit(g.Address(flat));
            EXPECT_GT(bit, previous) << "bits must rise in scan order";
            previous = bit;
            const TCellSet one = TCellSet::Of(bit);
            EXPECT_EQ(m.Grow(one), m.Adjacent[bit]) << size << " " << flat;
            EXPECT_EQ(m.Grow(m.Grow(one)) - one - m.Adjacent[bit], m.Jump[bit]) << size << " " << flat;
            EXPECT_EQ(m.Grow(m.Adjacent[bit]) & m.Jump[bit], m.Jump[bit]) << size << " " << flat;
        }
        EXPECT_EQ(m.Valid.Count(), g.CellCount());
    }
}

// The red ball at (2,3) can clone into (2,2), capturing (1,1) and (3,2),
// after which blue clones from (2,0) into (2,1) and takes all three back;
// or jump into (4,3) among knocked-out cells, capturing nothing, after
// which blue's best is a plain clone.
const std::vector<std::string> kWorkedValues = {"xxxx", "xbxxx", "b..rxx", "b.bxxx.", "xxx.xx", "xxxxb", "xxxb"};

TEST(Search, WorkedValuesOfOneAnswer) {
    const std::vector<TEntry> expected = {
        {{2, 3}, {2, 1}, 30, 45},  // jump capturing three, all retaken
        {{2, 3}, {2, 2}, 35, 45},  // -10
        {{2, 3}, {4, 3}, 0, 15},   // -15
    };
    const TPosition p = PositionOf(4, kWorkedValues);
    EXPECT_EQ(SearchEntries(p, csRed, 1), expected);

    const TRandWatch rand(7);
    const TChoice choice = ChooseMove(p, csRed, TPlayerKind::LookAheadOne, LaterTieWins);
    EXPECT_EQ(choice.Value, -10);
    EXPECT_EQ(choice.From, (TCellAddr{2, 3}));
    EXPECT_EQ(choice.To, (TCellAddr{2, 2}));
    EXPECT_TRUE(rand.Untouched()) << "no tie, so no draw";
}

// Red's jump from (2,3) to (4,3) captures six, but blue clones into the
// cell the jump left and takes four back; the clone from (1,1) to (1,0)
// takes two and leaves blue a plain clone. The greedy player grabs the six,
// the look-ahead takes the two.
TEST(Search, SmallerCaptureWithoutStrongAnswerBeatsRetakenLargerOne) {
    const TPosition p = PositionOf(4, {"xxbb", ".rrrr", "bbbrxb", "bbbbbxx", ".bb.bb", "bbbbb", "bxbb"});

    const TChoice greedy = ChooseMove(p, csRed, TPlayerKind::Greedy, LaterTieWins);
    EXPECT_EQ(greedy.Value, 60);
    EXPECT_EQ(greedy.From, (TCellAddr{2, 3}));
    EXPECT_EQ(greedy.To, (TCellAddr{4, 3}));

    const std::vector<TEntry> entries = SearchEntries(p, csRed, 1);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (TEntry{{1, 1}, {1, 0}, 35, 15}));
    EXPECT_EQ(entries[2], (TEntry{{2, 3}, {4, 3}, 60, 55}));
    const TChoice lookAhead = ChooseMove(p, csRed, TPlayerKind::LookAheadOne, LaterTieWins);
    EXPECT_EQ(lookAhead.Value, 20);
    EXPECT_EQ(lookAhead.From, (TCellAddr{1, 1}));
    EXPECT_EQ(lookAhead.To, (TCellAddr{1, 0}));
}

// Both red balls clone into (3,3) and capture (4,3): two entries with the
// same target, each scored, and their tie drawn like any other.
TEST(Search, DuplicateEntriesAreScoredAndDrawnSeparately) {
    const TPosition p = PositionOf(4, {"xxxx", "xxxxx", "xxxxxx", "xxr.rxx", "xxxbxx", "xxxxx", "xxxx"});
    const std::vector<TEntry> expected = {{{3, 2}, {3, 3}, 25, 0}, {{3, 4}, {3, 3}, 25, 0}};
    EXPECT_EQ(SearchEntries(p, csRed, 1), expected);
    EXPECT_EQ(SearchEntries(p, csRed, 2), expected);

    for (bool laterWins : {false, true}) {
        int draws = 0;
        const TChoice choice = SearchChoice(p, csRed, 2, [&] {
            ++draws;
            return laterWins;
        });
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(choice.TiedBest, (std::vector<int>{0, 1}));
        EXPECT_EQ(choice.From, expected[laterWins ? 1 : 0].From);
        EXPECT_EQ(choice.Value, 25);
    }
}

// Blue's only ball sits in a corner whose last empty cell within reach is
// (2,1). At level 3 a red clone into (2,1) leaves blue without a move; the
// nested search for blue is then worth 0, as the greedy answer would be.
TEST(Search, NestedSearchForABlockedSideIsWorthNothing) {
    const std::vector<std::string> columns = {"brr..",    "rrr...",  "r.r....", "........", ".........",
                                              "........", ".......", "......",  "....."};
    const TPosition p = PositionOf(5, columns);
    int blocking = 0;
    for (const TEntry& e : SearchEntries(p, csRed, 2)) {
        if (e.To != TCellAddr{2, 1} || e.Gain != 15) continue;
        ++blocking;
        EXPECT_EQ(e.Answer, 0);
    }
    EXPECT_EQ(blocking, 4);  // the clones from (1,0), (1,1), (2,0) and (2,2)

    const TChoice choice = ChooseMove(p, csRed, TPlayerKind::LookAheadTwo, LaterTieWins);
    EXPECT_EQ(choice.Value, 15);
    EXPECT_EQ(choice.To, (TCellAddr{2, 1}));
}

// A side whose balls have no empty cell within reach: no player of any
// level chooses, nothing is drawn from rand(), the greedy ball passed in
// stays, and the side is worth nothing.
TEST(Players, BlockedSideChoosesNothing) {
    const TPosition p = PositionOf(4, {"rbbb", "bbxxx", "xxxxxx", "xxxx..x", "xxxxxx", "xxxxx", "xxxb"});
    const TRandWatch rand(11);

    TCellAddr cell{2, 1};
    EXPECT_EQ(GreedyPiece(p, cell, csRed, LaterTieWins), 0);
    EXPECT_EQ(cell, (TCellAddr{2, 1}));
    EXPECT_EQ(GreedyValue(p, csRed), 0);
    for (int depth : {1, 2}) {
        EXPECT_TRUE(SearchEntries(p, csRed, depth).empty()) << depth;
        EXPECT_FALSE(SearchChoice(p, csRed, depth, LaterTieWins).Found) << depth;
    }
    for (TPlayerKind kind : {TPlayerKind::Greedy, TPlayerKind::LookAheadOne, TPlayerKind::LookAheadTwo}) {
        const TChoice choice = ChooseMove(p, csRed, kind, LaterTieWins);
        EXPECT_FALSE(choice.Found) << static_cast<int>(kind);
        EXPECT_EQ(choice.Value, 0) << static_cast<int>(kind);
    }
    EXPECT_TRUE(rand.Untouched());
}

// A person moves by hand: nothing is chosen for them even with moves to
// make, and no tie is drawn.
TEST(Players, NothingIsChosenForAPerson) {
    const TPosition p = PositionOf(4, {"xxxx", "xxxxx", "xxxxxx", "xxr.rxx", "xxxbxx", "xxxxx", "xxxx"});
    const TRandWatch rand(5);
    EXPECT_FALSE(ChooseMove(p, csRed, TPlayerKind::Person, LaterTieWins).Found);
    EXPECT_TRUE(rand.Untouched());
}

}  // namespace
