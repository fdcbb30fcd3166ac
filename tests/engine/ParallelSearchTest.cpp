#include "BackgroundSearch.h"
#include "DeepSearch.h"
#include "PositionPlay.h"
#include "RandomPositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

bool Legal(const TPosition& p, TCellState side, TMove move) {
    return p.Balls[side].Has(move.From) && p.Empty.Has(move.To) && p.Masks->Reach[move.From].Has(move.To);
}

// The helpers leave results of other depths in the shared table, which the
// main thread takes in place of its own, and the reductions carry a
// difference up the tree: its score at a fixed depth stays within two
// balls of the one thread's.
TEST(ParallelSearch, FixedDepthMoveIsLegalAndScoresAsOneThread) {
    std::mt19937 random(35);
    for (int k = 0; k < 30; ++k) {
        const auto [p, side] = RandomCase(k, random);
        TDeepLimits limits;
        limits.Depth = 5;
        const TDeepChoice one = TDeepSearch().Think(p, side, limits);
        limits.Threads = 4;
        const TDeepChoice four = TDeepSearch().Think(p, side, limits);
        ASSERT_EQ(four.Found, one.Found);
        if (!one.Found) continue;
        EXPECT_TRUE(Legal(p, side, four.Move)) << "position " << k;
        // An end of the game seen at two depths in a row ends the search
        // sooner, and a helper a depth ahead may see one that depth 5 does
        // not; one seen by both is the same result.
        if (IsDecided(one.Score) || IsDecided(four.Score)) {
            if (IsDecided(one.Score) && IsDecided(four.Score)) {
                EXPECT_EQ(four.Score > 0, one.Score > 0) << "position " << k;
            }
            continue;
        }
        EXPECT_EQ(four.Depth, one.Depth) << "position " << k;
        EXPECT_LE(std::abs(four.Score - one.Score), 2 * kBallScore) << "position " << k;
        EXPECT_GE(four.Nodes, one.Nodes / 2) << "the helpers' nodes count too";
    }
}

// Timed searches on many threads, and a caller's stop while the helpers run.
TEST(ParallelSearch, TimedAndStoppedSearchesOnManyThreadsGiveLegalMoves) {
    std::mt19937 random(7);
    TDeepSearch search;
    for (int k = 0; k < 6; ++k) {
        const auto [p, side] = RandomCase(k, random);
        TDeepLimits limits;
        limits.ThinkMs = 30;
        limits.Threads = 4;
        int reported = 0;
        const TDeepChoice choice =
            search.Think(p, side, limits, [&](const TDepthInfo& info) { reported = std::max(reported, info.Depth); });
        ASSERT_EQ(choice.Found, CanMove(p, side));
        if (choice.Found) {
            EXPECT_TRUE(Legal(p, side, choice.Move)) << "position " << k;
            // The move is of the deepest depth any thread finished.
            EXPECT_GE(choice.Depth, reported) << "position " << k;
        }
    }
    TBackgroundSearch hint;
    hint.Start(StartingPosition(6), csRed, 10000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    hint.Cancel();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    hint.Start(StartingPosition(4), csBlue, 20);
    std::optional<TDeepChoice> choice;
    while (!(choice = hint.Finished())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(choice->Found);
}

}  // namespace
