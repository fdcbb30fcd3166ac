#include "Evaluation.h"

#include "NeighbourCounts.h"

#include <algorithm>

namespace {

// Weights in hundredths of a ball, found by games of the deep player
// against itself with the plain ball count (see README).
struct TWeights {
    int Threat;   // per ball of the side to move's best immediate swing
    int Exposed;  // per own ball next to an empty cell that the other side reaches
};
constexpr TWeights kWeights = {50, 10};

// The most balls side's one move can swing: a clone into a cell with k
// opposing neighbours gains 1 + 2k in the difference, a jump 2k.
int BestSwing(const TBoardMasks& m, TCellSet own, TCellSet other, TCellSet empty) {
    const TCellSet near = m.Grow(own);
    const TCellSet clones = near & empty;
    const TCellSet jumps = m.Grow(near) & (empty - near);
    const TCounts captures = NeighbourCounts(m, other);
    int best = 0;
    if (clones.Any()) best = 1 + 2 * MaxCount(captures, clones);
    if (jumps.Any()) best = std::max(best, 2 * MaxCount(captures, jumps));
    return best;
}

// Balls of own next to an empty cell that the other side can move into.
int Exposed(const TBoardMasks& m, TCellSet own, TCellSet other, TCellSet empty) {
    const TCellSet landing = m.Grow(m.Grow(other) | other) & empty;
    return (m.Grow(landing) & own).Count();
}

}  // namespace

int EndScore(const TPosition& p, TCellState side) {
    const int difference = p.Balls[side].Count() - p.Balls[Opponent(side)].Count() - p.Empty.Count();
    const int decided = difference > 0 ? kDecidedScore : difference < 0 ? -kDecidedScore : 0;
    return decided + kBallScore * difference;
}

bool IsDecided(int score) { return score >= kDecidedScore || score <= -kDecidedScore; }

int Evaluate(const TPosition& p, TCellState side, TEvaluation evaluation) {
    const TCellSet own = p.Balls[side];
    const TCellSet other = p.Balls[Opponent(side)];
    const int material = kBallScore * (own.Count() - other.Count());
    if (evaluation == TEvaluation::BallCount) return material;
    const TBoardMasks& m = *p.Masks;
    return material + kWeights.Threat * BestSwing(m, own, other, p.Empty) -
           kWeights.Exposed * (Exposed(m, own, other, p.Empty) - Exposed(m, other, own, p.Empty));
}
