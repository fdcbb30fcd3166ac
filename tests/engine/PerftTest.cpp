#include "Geometry.h"
#include "Perft.h"
#include "PositionPlay.h"
#include "RandomPositions.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// The count walked cell by cell on the geometry with the plain rules: every
// clone target once, every jump once, nothing below a side that cannot move.
std::uint64_t PlainCount(const TPosition& p, TCellState side, int depth) {
    if (depth == 0) return 1;
    const TGeometry& g = TGeometry::For(p.Masks->Size());
    std::set<int> cloneTargets;
    std::uint64_t count = 0;
    for (int f = 0; f < g.CellCount(); ++f) {
        const TCellAddr from = g.Address(f);
        if (p.At(from) != side) continue;
        for (TCellAddr to : g.Reach(from.Col, from.Idx)) {
            if (p.At(to) != csEmpty) continue;
            const bool clone = g.Distance(from, to) == 1;
            if (clone && !cloneTargets.insert(g.Flat(to.Col, to.Idx)).second) continue;
            TPosition next = p;
            ApplyMove(next, side, from, to);
            count += PlainCount(next, Opponent(side), depth - 1);
        }
    }
    return count;
}

struct TPerftCase {
    int Size;
    int Depth;
    std::uint64_t Count;  // from the default layout, red to move
};

// Depths 1 to 4 of size 5 are the published figures of the game's rules;
// the rest are checked against the plain count alone.
const TPerftCase kFromTheDefaultLayout[] = {
    {4, 1, 24},    {4, 2, 516},    {4, 3, 14241}, {5, 1, 24},  {5, 2, 570},
    {5, 3, 16824}, {5, 4, 492714}, {6, 1, 24},    {6, 2, 576}, {6, 3, 17544},
};

TEST(Perft, DefaultLayoutsAgreeWithThePlainCount) {
    for (const TPerftCase& c : kFromTheDefaultLayout) {
        const TPosition start = StartingPosition(c.Size);
        EXPECT_EQ(Perft(start, csRed, c.Depth), c.Count) << "size " << c.Size << " depth " << c.Depth;
        if (c.Depth <= 3) {
            EXPECT_EQ(PlainCount(start, csRed, c.Depth), c.Count) << "size " << c.Size;
        }
    }
}

// Random crowded, sparse and blocked positions of every size, either side
// to move: ends of the game inside the tree and knocked-out cells included.
TEST(Perft, RandomPositionsAgreeWithThePlainCount) {
    std::mt19937 random(18);
    for (int size = 4; size <= 6; ++size)
        for (int k = 0; k < 12; ++k) {
            const TPosition p = PositionOf(size, RandomColumns(size, random));
            const TCellState side = k % 2 ? csBlue : csRed;
            for (int depth = 0; depth <= 3; ++depth)
                EXPECT_EQ(Perft(p, side, depth), PlainCount(p, side, depth))
                    << "size " << size << " position " << k << " depth " << depth;
        }
}

TEST(Perft, SideWithoutAMoveCountsNothing) {
    // Red's one ball is walled in by blue: the game is over at once.
    const TPosition p = PositionOf(4, {"rbbb", "bbxxx", "xxxxxx", "xxxx..x", "xxxxxx", "xxxxx", "xxxb"});
    EXPECT_EQ(Perft(p, csRed, 0), 1u);
    EXPECT_EQ(Perft(p, csRed, 1), 0u);
    EXPECT_EQ(Perft(p, csRed, 3), 0u);
}

// Each first move's share is the plain count below it, and the moves are
// the distinct clone targets and the jumps.
TEST(Perft, DivideSharesOutTheCount) {
    const TPosition p = PositionOf(4, {"r...", ".b...", "..x...", "...r...", "......", ".x.b.", "...."});
    const std::vector<TPerftShare> shares = PerftDivide(p, csRed, 3);
    std::uint64_t total = 0;
    std::set<std::pair<int, int>> seen;
    for (const TPerftShare& share : shares) {
        TPosition next = p;
        ApplyMove(next, csRed, p.Masks->Addr(share.Move.From), p.Masks->Addr(share.Move.To));
        EXPECT_EQ(share.Count, PlainCount(next, csBlue, 2));
        const bool clone = p.Masks->Adjacent[share.Move.From].Has(share.Move.To);
        EXPECT_TRUE(seen.insert({clone ? -1 : share.Move.From, share.Move.To}).second) << "a move twice";
        total += share.Count;
    }
    EXPECT_EQ(shares.size(), PlainCount(p, csRed, 1));
    EXPECT_EQ(total, Perft(p, csRed, 3));
}

}  // namespace
