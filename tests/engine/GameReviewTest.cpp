/*
 * Checks how a recorded game is reviewed move by move: the scores before and after each move, the
 * loss, the mark it earns and the totals per side. Records come from a game file's text, from
 * moves the deep search picks itself, or from moves set by hand, and go to a TGameReviewer limited
 * by depth. The last test sets no limit and relies on a stop token instead.
 */
#include "DeepSearch.h"
#include "Game.h"
#include "GameFile.h"
#include "GameReview.h"
#include "PositionPlay.h"
#include "ReviewFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// ADD_FAILURE is used because the ASSERT macros cannot return from a function with a result. The
// test is marked failed and goes on with an empty record.
TGameRecord RecordOf(const std::string& text) {
    const TGameFileResult result = ParseGameFile(text);
    const auto* record = std::get_if<TGameRecord>(&result);
    if (!record) ADD_FAILURE() << GameFileMessage(std::get<TGameFileError>(result));
    return record ? *record : TGameRecord{};
}

// The leading 0 sets no time limit, so depth alone bounds the search; a depth of 0 leaves it
// unbounded.
TReviewSettings AtDepth(int depth, int threads = 1) { return {0, threads, depth}; }

TEST(GameReview, MarksAThrownAwayGameWithItsLoss) {
    const TGameRecord record = RecordOf(kThrownGame);
    for (int depth : {2, 3, 5}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        std::vector<int> called;
        TGameReviewer reviewer(AtDepth(depth));
        const std::vector<TMoveReview> moves =
            reviewer.Review(record, [&](const TMoveReview& move) { called.push_back(move.Ply); });
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(called, (std::vector<int>{1, 2}));

        const TMoveReview& thrown = moves[0];
        EXPECT_EQ(thrown.Side, csRed);
        EXPECT_EQ(thrown.Played.To, (TCellAddr{3, 2}));
        EXPECT_EQ(thrown.Played.Captured, (std::vector<TCellAddr>{{2, 1}}));
        EXPECT_EQ(thrown.Best.To, (TCellAddr{3, 1}));
        EXPECT_FALSE(thrown.PlayedBest);
        EXPECT_EQ(thrown.Before, 500);
        // Scores keep one sign for both movers: this -500 is also blue's Before below, not +500.
        // Red's loss is 500 - (-500) = 1000, well past the 500 that makes a blunder.
        EXPECT_EQ(thrown.After, -500);
        EXPECT_TRUE(thrown.BeforeSeenToEnd && thrown.AfterSeenToEnd);
        EXPECT_EQ(thrown.Loss, 1000);
        EXPECT_EQ(thrown.Mark, TReviewMark::Blunder);

        // Blue's answer is the best one, and the game's end follows it.
        const TMoveReview& answer = moves[1];
        EXPECT_EQ(answer.Side, csBlue);
        EXPECT_TRUE(answer.PlayedBest);
        EXPECT_EQ(answer.Before, -500);
        EXPECT_EQ(answer.After, -500);
        EXPECT_EQ(answer.Loss, 0);
        EXPECT_EQ(answer.Mark, TReviewMark::None);

        const std::array<TSideReview, 2> summary = SummaryOf(moves);
        // A blunder counts as a mistake too, so red's single move shows up in both counts.
        EXPECT_EQ(summary[csRed].Mistakes, 1);
        EXPECT_EQ(summary[csRed].Blunders, 1);
        EXPECT_EQ(summary[csRed].LargestLoss, 1000);
        EXPECT_EQ(summary[csRed].AverageLoss(), 1000);
        EXPECT_EQ(summary[csBlue].Moves, 1);
        EXPECT_EQ(summary[csBlue].Mistakes, 0);
    }
}

// The next position's search is a ply nearer the horizon and may score the
// move otherwise than the best move was scored; the deep player's own
// moves still lose nothing.
TEST(GameReview, TheBestMovePlayedLosesNothing) {
    for (int size : {4, 5}) {
        TGame game(size);
        // Taken before any move is played, so the loop below appends each move itself.
        TGameRecord record = game.Record();
        ASSERT_TRUE(game.Start());
        TDeepSearch search;
        TDeepLimits limits;
        limits.Depth = 3;
        for (int ply = 0; ply < 12 && !game.Blocked(); ++ply) {
            search.Clear();
            const TDeepChoice choice = search.Think(game.Position(), game.Turn(), limits);
            const TBoardMasks& masks = *game.Position().Masks;
            // The search names cells in the numbering of the masks, while the game and the record
            // use addresses.
            const TCellMove move{masks.Addr(choice.Move.From), masks.Addr(choice.Move.To)};
            game.Play(move.From, move.To);
            record.Moves.push_back(move);
        }
        // Must be the depth the moves were chosen at; another depth could prefer other moves.
        TGameReviewer reviewer(AtDepth(3));
        const std::vector<TMoveReview> moves = reviewer.Review(record);
        ASSERT_EQ(moves.size(), record.Moves.size());
        for (const TMoveReview& move : moves) {
            EXPECT_TRUE(move.PlayedBest) << "size " << size << " ply " << move.Ply;
            EXPECT_EQ(move.Loss, 0) << "size " << size << " ply " << move.Ply;
        }
    }
}

TEST(GameReview, MarksFromTheThresholds) {
    // Both sides of each threshold: 199 and 200, 499 and 500.
    const std::vector<std::pair<int, TReviewMark>> cases = {
        {0, TReviewMark::None},      {199, TReviewMark::None},    {200, TReviewMark::Mistake},
        {499, TReviewMark::Mistake}, {500, TReviewMark::Blunder}, {5000, TReviewMark::Blunder},
    };
    for (const auto& [loss, mark] : cases) EXPECT_EQ(MarkOfLoss(loss), mark) << loss;
    EXPECT_EQ(MarkText(TReviewMark::None), "");
    EXPECT_EQ(MarkText(TReviewMark::Mistake), "?");
    EXPECT_EQ(MarkText(TReviewMark::Blunder), "??");
}

TEST(GameReview, ARecordThatDoesNotLoadGivesNothing) {
    TGameRecord record = RecordOf(kThrownGame);
    record.Moves.push_back({{3, 0}, {3, 1}});  // after the game's end
    EXPECT_TRUE(TGameReviewer(AtDepth(2)).Review(record).empty());
}

// With neither time nor depth the first search would never end: only the
// stop from the other thread ends it, on several threads as on one.
TEST(GameReview, AStopFromAnotherThreadEndsTheReview) {
    TGameRecord record = TGame(6).Record();
    record.Moves = {{{0, 0}, {0, 1}}, {{0, 5}, {0, 4}}};
    // A record that does not load also reviews to nothing, so without this check the test could
    // pass with no search ever run.
    ASSERT_TRUE(TGame(6).Load(record));
    for (int threads : {1, 3}) {
        TGameReviewer reviewer(AtDepth(0, threads));
        std::stop_source stop;
        bool called = false;
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            stop.request_stop();
        });
        const std::vector<TMoveReview> moves = reviewer.Review(
            record, [&](const TMoveReview&) { called = true; }, stop.get_token());
        // Joined before stop, which the thread holds by reference, goes out of scope.
        stopper.join();
        // The move being searched when the stop comes is dropped, not reported half done.
        EXPECT_TRUE(moves.empty());
        EXPECT_FALSE(called);
    }
}

}  // namespace
