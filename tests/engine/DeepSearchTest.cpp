#include "DeepSearch.h"
#include "Engine.h"
#include "PositionPlay.h"
#include "RandomPositions.h"
#include "Tie.h"
#include "Zobrist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

// Size 4 with only the middle column open, which is then a row of seven
// cells: a neighbour is one step along it, a jump two.
TPosition Middle(const std::string& column) {
    return PositionOf(4, {"xxxx", "xxxxx", "xxxxxx", column, "xxxxxx", "xxxxx", "xxxx"});
}

TMove MoveAt(const TPosition& p, int from, int to) {
    return {static_cast<std::uint8_t>(p.Masks->Bit({3, from})), static_cast<std::uint8_t>(p.Masks->Bit({3, to}))};
}

// The side to move cannot move: the other side takes the empty cells.
bool Wins(TPosition p, TCellState winner, TCellState toMove) {
    if (CanMove(p, toMove)) return false;
    FillEmpty(p, Opponent(toMove));
    return p.Balls[winner].Count() > p.Balls[Opponent(winner)].Count();
}

const TDeepLimits kDepths[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {100, 0}};

// Red's jump takes blue's last ball and wins at once; each clone gains more
// at once but lets blue retake and win.
TEST(DeepSearch, TakesAWinInOne) {
    const TPosition p = Middle("xxb..r.");
    const TMove win = MoveAt(p, 5, 3);
    TCellAddr greedy{3, 5};
    GreedyTarget(p, greedy, csRed, [] { return false; });
    ASSERT_NE(greedy, (TCellAddr{3, 3})) << "the fixture must tempt the greedy player";
    for (const TDeepLimits& limits : kDepths) {
        TDeepSearch search;
        const TDeepChoice choice = search.Think(p, csRed, limits);
        ASSERT_TRUE(choice.Found);
        EXPECT_EQ(choice.Move, win) << "depth " << limits.Depth;
        EXPECT_EQ(choice.Score, kDecidedScore + 5 * kBallScore) << "red 5, blue 0 after the fill";
    }
}

// Two of red's three moves, the greedy one among them, let blue end the
// game with one move and win; the deep player finds the third.
TEST(DeepSearch, AvoidsALossInOne) {
    const TPosition p = Middle("r.r.xb.");
    const TMove safe = MoveAt(p, 2, 3);
    for (const TDeepLimits& limits : kDepths) {
        if (limits.Depth == 1) continue;  // one move deep cannot see blue's answer
        TDeepSearch search;
        const TDeepChoice choice = search.Think(p, csRed, limits);
        ASSERT_TRUE(choice.Found);
        EXPECT_EQ(choice.Move, safe) << "depth " << limits.Depth;
        TPosition next = p;
        PlayMove(next, csRed, choice.Move);
        TMoveList answers;
        GenerateMoves(next, csBlue, answers);
        for (int k = 0; k < answers.Count; ++k) {
            TPosition after = next;
            PlayMove(after, csBlue, answers.Moves[k]);
            EXPECT_FALSE(Wins(after, csBlue, csRed));
        }
    }
    const TChoice greedy = ChooseMove(p, csRed, TPlayerKind::Greedy, [] { return false; });
    EXPECT_NE(MoveAt(p, greedy.From.Idx, greedy.To.Idx), safe) << "the fixture must tempt the greedy player";
}

TEST(DeepSearch, SideWithoutAMoveFindsNothing) {
    TDeepSearch search;
    EXPECT_FALSE(search.Think(Middle("rbb.xxx"), csRed, {0, 4}).Found);
}

// The chosen move is legal, the score of a full-depth search of a small
// ending is the exact result, and the time limit holds.
TEST(DeepSearch, MovesAreLegalAndTheTimeLimitHolds) {
    std::mt19937 random(7);
    TDeepSearch search;
    for (int k = 0; k < 30; ++k) {
        const auto [p, side] = RandomCase(k, random);
        const auto start = std::chrono::steady_clock::now();
        const TDeepChoice choice = search.Think(p, side, {20, 0});
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(choice.Found, CanMove(p, side));
        if (!choice.Found) continue;
        EXPECT_TRUE(p.Balls[side].Has(choice.Move.From));
        EXPECT_TRUE(p.Empty.Has(choice.Move.To));
        EXPECT_TRUE(p.Masks->Reach[choice.Move.From].Has(choice.Move.To));
        EXPECT_GE(choice.Depth, 1);
        // Generous for loaded and sanitised builds: the point is the stop.
        EXPECT_LT(took, std::chrono::milliseconds(1000)) << "position " << k;
    }
}

// Every depth is reported once, in order, with a line of legal moves.
TEST(DeepSearch, LineOfEachDepthIsLegalFromTheRoot) {
    const TPosition start = StartingPosition(5);
    TDeepSearch search;
    int depths = 0;
    search.Think(start, csRed, {0, 5}, [&](const TDepthInfo& info) {
        ++depths;
        EXPECT_EQ(info.Depth, depths);
        ASSERT_FALSE(info.Line.empty());
        TPosition p = start;
        TCellState side = csRed;
        for (TMove move : info.Line) {
            ASSERT_TRUE(p.Balls[side].Has(move.From) && p.Empty.Has(move.To));
            PlayMove(p, side, move);
            side = Opponent(side);
        }
    });
    EXPECT_EQ(depths, 5);
}

// The weighted evaluation, at the same depth and from the same openings,
// beats the plain ball count; two random first moves make the games differ.
TEST(DeepSearch, WeightedEvaluationBeatsTheBallCount) {
    int won = 0;
    int lost = 0;
    for (int game = 0; game < 12; ++game) {
        std::mt19937 random(game);
        const int size = 4 + game % 3;
        const TCellState weighted = game % 2 ? csBlue : csRed;
        const auto evaluation = [&](TCellState s) {
            return s == weighted ? TEvaluation::Weighted : TEvaluation::BallCount;
        };
        TDeepSearch searches[2] = {TDeepSearch(evaluation(csRed), 16), TDeepSearch(evaluation(csBlue), 16)};
        TPosition p = StartingPosition(size);
        TCellState side = csRed;
        for (int ply = 0; CanMove(p, side); ++ply) {
            TMove move;
            if (ply < 2) {
                TMoveList list;
                GenerateMoves(p, side, list);
                move = list.Moves[random() % list.Count];
            } else {
                move = searches[side].Think(p, side, {0, 2}).Move;
            }
            PlayMove(p, side, move);
            side = Opponent(side);
        }
        FillEmpty(p, Opponent(side));
        const int lead = p.Balls[weighted].Count() - p.Balls[Opponent(weighted)].Count();
        won += lead > 0;
        lost += lead < 0;
    }
    EXPECT_GT(won, 2 * lost) << won << " won, " << lost << " lost";
}

// A cleared search knows nothing of what it searched before: it answers as
// a fresh one, to the node. A small table, so old entries would sit in
// every slot the new search uses.
TEST(DeepSearch, AClearedSearchAnswersAsAFreshOne) {
    constexpr int kSmallTable = 10;
    const TDeepLimits limits{0, 5};
    TDeepSearch used(TEvaluation::Weighted, kSmallTable);
    used.Think(StartingPosition(6), csRed, limits);
    used.Think(StartingPosition(6), csBlue, limits);
    used.Clear();
    const TDeepChoice again = used.Think(StartingPosition(5), csRed, limits);
    const TDeepChoice fresh = TDeepSearch(TEvaluation::Weighted, kSmallTable).Think(StartingPosition(5), csRed, limits);
    EXPECT_EQ(again.Move, fresh.Move);
    EXPECT_EQ(again.Score, fresh.Score);
    EXPECT_EQ(again.Nodes, fresh.Nodes);
}

}  // namespace

namespace {

// Each depth's lines come ranked by their own scores, line 1 is the move,
// and no root move is given twice.
TEST(DeepSearch, LinesOfADepthAreRankedByTheirScores) {
    std::mt19937 random(35);
    for (int k = 0; k < 12; ++k) {
        const auto [p, side] = RandomCase(k, random);
        TDeepLimits limits;
        limits.Depth = 5;
        limits.Lines = 4;
        // The helpers' own results must not displace the ranked lines.
        limits.Threads = k % 2 ? 4 : 1;
        std::vector<TDepthInfo> lines;
        const TDeepChoice choice =
            TDeepSearch().Think(p, side, limits, [&](const TDepthInfo& info) { lines.push_back(info); });
        if (!choice.Found) continue;
        for (std::size_t j = 1; j < lines.size(); ++j) {
            if (lines[j].Depth != lines[j - 1].Depth) continue;
            EXPECT_EQ(lines[j].Rank, lines[j - 1].Rank + 1);
            EXPECT_LE(lines[j].Score, lines[j - 1].Score) << "position " << k << " depth " << lines[j].Depth;
            for (std::size_t i = j - lines[j].Rank + 1; i < j; ++i)
                EXPECT_NE(lines[i].Line.front(), lines[j].Line.front());
        }
        const auto first = std::find_if(lines.rbegin(), lines.rend(), [](const TDepthInfo& i) { return i.Rank == 1; });
        ASSERT_NE(first, lines.rend());
        EXPECT_EQ(choice.Move, first->Line.front()) << "position " << k;
        EXPECT_EQ(choice.Score, first->Score) << "position " << k;
    }
}

// A node limit stops the search past depth 1 at that count, the same way
// each time: a repeatable player for comparisons.
TEST(DeepSearch, ANodeLimitIsRepeatableToTheNode) {
    for (const std::uint64_t nodes : {1ULL, 5000ULL, 60000ULL}) {
        TDeepLimits limits;
        limits.Nodes = nodes;
        const TDeepChoice first = TDeepSearch().Think(StartingPosition(6), csRed, limits);
        const TDeepChoice again = TDeepSearch().Think(StartingPosition(6), csRed, limits);
        ASSERT_TRUE(first.Found);
        EXPECT_EQ(first.Move, again.Move);
        EXPECT_EQ(first.Nodes, again.Nodes);
        EXPECT_GE(first.Depth, 1);
        if (nodes > 1000) {
            EXPECT_LE(first.Nodes, nodes + 1) << "the node past the limit stops the search";
            EXPECT_GE(first.Nodes, nodes / 2);
        }
    }
}

// A position of the game met again scores as a draw: the side ahead turns
// to another move, the side behind may take it.
TEST(DeepSearch, AnEarlierPositionScoresAsADraw) {
    std::mt19937 random(3);
    int turnedAway = 0;
    for (int k = 0; k < 60; ++k) {
        const auto [p, side] = RandomCase(k, random);
        TDeepLimits limits;
        limits.Depth = 4;
        const TDeepChoice plain = TDeepSearch().Think(p, side, limits);
        if (!plain.Found || !EffectOf(p, side, plain.Move).Source.Any()) continue;  // a clone makes no cycle
        TPosition after = p;
        PlayMove(after, side, plain.Move);
        const std::vector<std::uint64_t> earlier = {TZobristKeys::Get().Of(after, Opponent(side))};
        limits.Earlier = &earlier;
        const TDeepChoice knowing = TDeepSearch().Think(p, side, limits);
        ASSERT_TRUE(knowing.Found);
        EXPECT_GE(knowing.Score, 0) << "the jump back is a draw at worst, position " << k;
        if (knowing.Move == plain.Move) {
            EXPECT_EQ(knowing.Score, 0) << "position " << k;
        } else {
            ++turnedAway;
        }
    }
    EXPECT_GT(turnedAway, 0);
}

}  // namespace
