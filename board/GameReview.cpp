#include "GameReview.h"

#include "Evaluation.h"
#include "Game.h"
#include "MoveEffect.h"
#include "Zobrist.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace {

// What one search says of a position, from the side to move's view.
struct TJudgement {
    bool Found = false;  // false when the side cannot move
    TMove Move;
    int Score = 0;
    bool SeenToEnd = false;
};

// A decided score less its offset: the ball difference after the fill.
int BallsOf(int score) {
    if (score >= kDecidedScore) return score - kDecidedScore;
    if (score <= -kDecidedScore) return score + kDecidedScore;
    return score;
}

int RedView(int score, TCellState side) { return side == csRed ? score : -score; }

bool SamePosition(const TPosition& a, const TPosition& b) { return a.Balls == b.Balls && a.Empty == b.Empty; }

}  // namespace

TReviewMark MarkOfLoss(int loss) {
    if (loss >= kBlunderLossBalls * kBallScore) return TReviewMark::Blunder;
    if (loss >= kMistakeLossBalls * kBallScore) return TReviewMark::Mistake;
    return TReviewMark::None;
}

std::string_view MarkText(TReviewMark mark) {
    switch (mark) {
    case TReviewMark::Mistake: return "?";
    case TReviewMark::Blunder: return "??";
    case TReviewMark::None: break;
    }
    return "";
}

int TSideReview::AverageLoss() const { return Moves == 0 ? 0 : (TotalLoss + Moves / 2) / Moves; }

std::array<TSideReview, 2> SummaryOf(const std::vector<TMoveReview>& moves) {
    std::array<TSideReview, 2> sides;
    for (const TMoveReview& move : moves) {
        TSideReview& side = sides[move.Side];
        ++side.Moves;
        side.Mistakes += move.Mark != TReviewMark::None;
        side.Blunders += move.Mark == TReviewMark::Blunder;
        side.LargestLoss = std::max(side.LargestLoss, move.Loss);
        side.TotalLoss += move.Loss;
    }
    return sides;
}

TGameReviewer::TGameReviewer(TReviewSettings settings) : settings_(settings) {}

std::vector<TMoveReview> TGameReviewer::Review(const TGameRecord& record, const TReviewProgress& progress,
                                               std::stop_token stop) {
    TGame checked;
    if (!checked.Load(record)) return {};
    TGameRecord layout = record;
    layout.Moves.clear();
    TGame game;
    game.Load(layout);
    if (!record.Moves.empty()) game.Start();

    std::atomic<bool> stopped = false;
    const std::stop_callback onStop(stop, [&stopped] { stopped = true; });
    TDeepLimits limits;
    limits.ThinkMs = settings_.ThinkMs;
    limits.Depth = settings_.Depth;
    limits.Threads = settings_.Threads;
    limits.Stop = &stopped;
    // As in play, a search that comes back to one of the game's positions
    // scores it as a draw.
    std::vector<std::uint64_t> earlier;
    limits.Earlier = &earlier;
    // Each position is searched afresh, so its scores do not depend on the
    // moves reviewed before it.
    const auto judge = [&](const TPosition& position, TCellState side) {
        if (!CanMove(position, side)) return TJudgement{false, {}, EndScore(position, side), true};
        earlier.push_back(TZobristKeys::Get().Of(position, side));
        search_.Clear();
        const TDeepChoice choice = search_.Think(position, side, limits);
        return TJudgement{choice.Found, choice.Move, choice.Score, IsDecided(choice.Score)};
    };

    std::vector<TMoveReview> reviews;
    TJudgement now = judge(game.Position(), game.Turn());
    for (const TCellMove& move : record.Moves) {
        if (stopped) break;
        const TBoardMasks& masks = *game.Position().Masks;
        TGame withBest = game;
        TMoveReview review;
        review.Ply = static_cast<int>(reviews.size()) + 1;
        review.Side = game.Turn();
        review.Best = withBest.Play(masks.Addr(now.Move.From), masks.Addr(now.Move.To));
        review.Played = game.Play(move.From, move.To);
        review.PlayedBest = SamePosition(withBest.Position(), game.Position());
        // The score after the played move is the next position's own
        // search, negated: that search looks at the played move with the
        // same effort as this position's looked at the best one, and a
        // second search per move would double the review's time. Being a
        // ply nearer the horizon it may see the move better than the best
        // one was seen; the loss is then 0, and it is 0 by definition when
        // the move played is the best.
        const TJudgement next = judge(game.Position(), game.Turn());
        if (stopped) break;  // a stopped search's score is of no use
        const int before = BallsOf(now.Score);
        const int after = -BallsOf(next.Score);
        review.Before = RedView(before, review.Side);
        review.After = RedView(after, review.Side);
        review.BeforeSeenToEnd = now.SeenToEnd;
        review.AfterSeenToEnd = next.SeenToEnd;
        review.Loss = review.PlayedBest ? 0 : std::max(0, before - after);
        review.Mark = MarkOfLoss(review.Loss);
        reviews.push_back(review);
        if (progress) progress(reviews.back());
        now = next;
    }
    return reviews;
}
