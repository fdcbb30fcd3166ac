#include "Evaluation.h"

#include "MoveEffect.h"
#include "NeighbourCounts.h"

#include <algorithm>

namespace {

// The most balls side's one move can swing: a clone into a cell with k
// opposing neighbours gains 1 + 2k in the difference, a jump 2k.
int BestSwing(const TBoardMasks& m, TCellSet own, TCellSet other, TCellSet empty) {
    const TTargets targets = TargetsOf(m, own, empty);
    const TCounts captures = NeighbourCounts(m, other);
    int best = 0;
    if (targets.Clones.Any()) best = 1 + 2 * MaxCount(captures, targets.Clones);
    if (targets.Jumps.Any()) best = std::max(best, 2 * MaxCount(captures, targets.Jumps));
    return best;
}

// Balls of own next to an empty cell that the other side can move into.
int Exposed(const TBoardMasks& m, TCellSet own, TCellSet other, TCellSet empty) {
    const TTargets reached = TargetsOf(m, other, empty);
    const TCellSet landing = reached.Clones | reached.Jumps;
    return (m.Grow(landing) & own).Count();
}

}  // namespace

int EndScore(const TPosition& p, TCellState side) {
    TPosition end = p;
    FillEmpty(end, Opponent(side));
    const int difference = end.Balls[side].Count() - end.Balls[Opponent(side)].Count();
    const int decided = difference > 0 ? kDecidedScore : difference < 0 ? -kDecidedScore : 0;
    return decided + kBallScore * difference;
}

bool IsDecided(int score) { return score >= kDecidedScore || score <= -kDecidedScore; }

// Fitted by `zolvex-engine tune` to 1335 games of the deep player against
// itself at 30 ms a move on sizes 4 to 6 (see docs/engine-tool.md).
const TEvaluationWeights kTunedWeights = {34, -48, 45};

namespace {
// The first weights, found by games against the plain ball count. On size 4
// the fitted ones won no more than half of 600 games against them, so size 4
// keeps them (see docs/engine-tool.md).
constexpr TEvaluationWeights kFirstWeights = {50, -10, 10};
}  // namespace

const TEvaluationWeights& EvaluationWeights(int size) { return size == 4 ? kFirstWeights : kTunedWeights; }

TEvaluationTerms EvaluationTerms(const TPosition& p, TCellState side) {
    const TCellSet own = p.Balls[side];
    const TCellSet other = p.Balls[Opponent(side)];
    const TBoardMasks& m = *p.Masks;
    return {own.Count() - other.Count(), BestSwing(m, own, other, p.Empty), Exposed(m, own, other, p.Empty),
            Exposed(m, other, own, p.Empty)};
}

int WeightedScore(const TEvaluationTerms& terms, const TEvaluationWeights& weights) {
    return kBallScore * terms.Material + weights.Swing * terms.Swing + weights.OwnExposed * terms.OwnExposed +
           weights.OtherExposed * terms.OtherExposed;
}

int Evaluate(const TPosition& p, TCellState side, TEvaluation evaluation) {
    if (evaluation == TEvaluation::BallCount)
        return kBallScore * (p.Balls[side].Count() - p.Balls[Opponent(side)].Count());
    return WeightedScore(EvaluationTerms(p, side), EvaluationWeights(p.Masks->Size()));
}
