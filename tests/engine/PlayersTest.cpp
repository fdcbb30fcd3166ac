#include "Engine.h"
#include "FakeWindow.h"
#include "Geometry.h"
#include "RandomPositions.h"
#include "TestBoards.h"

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

// The look-ahead imagines moves without touching the board: not the
// states, the highlights, the counts, the labels, nor the window, even
// with drawing and sound left on.
TEST(Search, LeavesTheBoardAsItWas) {
    TFakeWindow window(5);
    TDoska& d = *window.Doska;
    PutColumns(d, {"rb..x", "b.r.rb", "..x.b.r", "rr....bb", "b..r.x..r", ".b.rr.b.", "..x..r.", "b....b", "r.r.b"});
    ASSERT_TRUE(d.MarkReach(3, 0, rmOn));
    const auto before = d.Cells;
    const int red = d.RedCount;
    const int blue = d.BlueCount;
    window.Events.clear();
    window.Draws.clear();

    for (int depth : {1, 2})
        for (TCellState side : {csRed, csBlue}) {
            d.Search(side, depth);
            for (std::size_t c = 0; c < before.size(); ++c)
                for (std::size_t i = 0; i < before[c].size(); ++i) {
                    EXPECT_EQ(d.Cells[c][i].State, before[c][i].State);
                    EXPECT_EQ(d.Cells[c][i].Lit, before[c][i].Lit);
                    EXPECT_EQ(d.Cells[c][i].X, before[c][i].X);
                    EXPECT_EQ(d.Cells[c][i].Y, before[c][i].Y);
                }
        }
    EXPECT_EQ(d.RedCount, red);
    EXPECT_EQ(d.BlueCount, blue);
    EXPECT_EQ(window.RedLabel, red);
    EXPECT_EQ(window.BlueLabel, blue);
    EXPECT_TRUE(window.Events.empty());
    EXPECT_TRUE(window.Draws.empty());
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
    EXPECT_EQ(SearchEntries(PositionOf(4, kWorkedValues), csRed, 1), expected);

    TFakeWindow window(4);
    TDoska& d = *window.Doska;
    PutColumns(d, kWorkedValues);
    const TRandWatch rand(7);
    EXPECT_EQ(d.Search(csRed, 1), -10);
    EXPECT_EQ((TCellAddr{d.AiFromCol, d.AiFromIdx}), (TCellAddr{2, 3}));
    EXPECT_EQ((TCellAddr{d.AiToCol, d.AiToIdx}), (TCellAddr{2, 2}));
    EXPECT_TRUE(rand.Untouched()) << "no tie, so no draw";
}

// Red's jump from (2,3) to (4,3) captures six, but blue clones into the
// cell the jump left and takes four back; the clone from (1,1) to (1,0)
// takes two and leaves blue a plain clone. The greedy player grabs the six,
// the look-ahead takes the two.
TEST(Search, SmallerCaptureWithoutStrongAnswerBeatsRetakenLargerOne) {
    const std::vector<std::string> columns = {"xxbb", ".rrrr", "bbbrxb", "bbbbbxx", ".bb.bb", "bbbbb", "bxbb"};
    TFakeWindow window(4);
    TDoska& d = *window.Doska;
    PutColumns(d, columns);

    int c = 0;
    int i = 0;
    EXPECT_EQ(d.BestPiece(c, i, csRed), 60);
    EXPECT_EQ((TCellAddr{c, i}), (TCellAddr{2, 3}));

    const std::vector<TEntry> entries = SearchEntries(PositionOf(4, columns), csRed, 1);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (TEntry{{1, 1}, {1, 0}, 35, 15}));
    EXPECT_EQ(entries[2], (TEntry{{2, 3}, {4, 3}, 60, 55}));
    EXPECT_EQ(d.Search(csRed, 1), 20);
    EXPECT_EQ((TCellAddr{d.AiFromCol, d.AiFromIdx}), (TCellAddr{1, 1}));
    EXPECT_EQ((TCellAddr{d.AiToCol, d.AiToIdx}), (TCellAddr{1, 0}));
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

    TFakeWindow window(5);
    TDoska& d = *window.Doska;
    PutColumns(d, columns);
    EXPECT_EQ(d.Search(csRed, 2), 15);
    EXPECT_EQ((TCellAddr{d.AiToCol, d.AiToIdx}), (TCellAddr{2, 1}));
}

// A side whose balls have no empty cell within reach: nothing is chosen,
// nothing drawn from rand(), and the previous choice stays.
TEST(Players, BlockedSideChoosesNothing) {
    TFakeWindow window(4);
    TDoska& d = *window.Doska;
    PutColumns(d, {"rbbb", "bbxxx", "xxxxxx", "xxxx..x", "xxxxxx", "xxxxx", "xxxb"});
    d.AiFromCol = d.AiFromIdx = d.AiToCol = d.AiToIdx = 3;
    const TRandWatch rand(11);

    int c = 2;
    int i = 1;
    EXPECT_EQ(d.BestPiece(c, i, csRed), 0);
    EXPECT_EQ((TCellAddr{c, i}), (TCellAddr{2, 1}));
    for (int depth : {1, 2}) EXPECT_EQ(d.Search(csRed, depth), 0);
    EXPECT_EQ((std::vector<int>{d.AiFromCol, d.AiFromIdx, d.AiToCol, d.AiToIdx}), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_TRUE(rand.Untouched());
    EXPECT_FALSE(SearchChoice(PositionOf(4, ColumnsOf(d)), csRed, 2, [] { return true; }).Found);
}

}  // namespace
