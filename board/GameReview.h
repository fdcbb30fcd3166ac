#pragma once

#include "CellState.h"
#include "DeepSearch.h"
#include "GameFile.h"
#include "MoveResult.h"

#include <array>
#include <functional>
#include <stop_token>
#include <string_view>
#include <vector>

// A finished or saved game scored move by move by the deep player: what
// each move cost its side against the best move at its position.

// A move that loses this many balls or more against the best is marked.
inline constexpr int kMistakeLossBalls = 2;  // «?»
inline constexpr int kBlunderLossBalls = 5;  // «??»

enum class TReviewMark { None, Mistake, Blunder };

// The mark of a loss in hundredths of a ball.
TReviewMark MarkOfLoss(int loss);
// "", "?" or "??".
std::string_view MarkText(TReviewMark mark);

struct TReviewSettings {
    int ThinkMs = 200;  // per position
    int Threads = 1;
    // The deepest iteration, 0 for none. A depth with ThinkMs 0 and one
    // thread is the same review on every run; with neither a time nor a
    // depth each search ends only when the review is stopped.
    int Depth = 0;
};

// One move of the game. Scores are in hundredths of a ball (kBallScore)
// from red's view, red's lead above 0; a position seen to its end scores
// the ball difference after the fill.
struct TMoveReview {
    int Ply = 0;  // 1 for the game's first move
    TCellState Side = csRed;
    TMoveResult Played;       // with the balls it captured
    TMoveResult Best;         // the deep player's move at the position
    bool PlayedBest = false;  // the same position as Best gives
    int Before = 0;           // the position with the best move
    int After = 0;            // the position after the played move
    bool BeforeSeenToEnd = false;
    bool AfterSeenToEnd = false;
    int Loss = 0;  // for the mover, >= 0; 0 when PlayedBest
    TReviewMark Mark = TReviewMark::None;
};

// One side's moves in a review; losses in hundredths of a ball.
struct TSideReview {
    int Moves = 0;
    int Mistakes = 0;  // marked moves, blunders included
    int Blunders = 0;
    int LargestLoss = 0;
    int TotalLoss = 0;
    int AverageLoss() const;  // rounded, 0 without moves
};

// Indexed by side.
std::array<TSideReview, 2> SummaryOf(const std::vector<TMoveReview>& moves);

// Called on the reviewing thread after each move is scored.
using TReviewProgress = std::function<void(const TMoveReview&)>;

class TGameReviewer {
public:
    explicit TGameReviewer(TReviewSettings settings = {});
    // The moves of a record that ParseGameFile or TGame::Record gave, in
    // order; none for a record whose moves do not load. A stop requested
    // from another thread ends the search under way at once, and the
    // moves scored before it are returned.
    std::vector<TMoveReview> Review(const TGameRecord& record, const TReviewProgress& progress = {},
                                    std::stop_token stop = {});

private:
    TReviewSettings settings_;
    TDeepSearch search_;
};
