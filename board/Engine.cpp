#include "Engine.h"

#include "MoveEffect.h"
#include "NeighbourCounts.h"
#include "PositionPlay.h"
#include "Rules.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kUnbounded = 1 << 20;

int Gain(const TBoardMasks& m, int from, int to, TCellSet other) {
    const TMoveEffect effect = EffectOf(m, other, from, to);
    return (effect.Source.Any() ? 0 : kCloneGain) + kCaptureGain * effect.Captured.Count();
}

// The greedy value without walking the balls: an empty cell next to some
// own ball is a clone target worth the clone plus its captures; one that only a
// jump reaches is worth its captures alone.
int Greedy(const TBoardMasks& m, TCellSet own, TCellSet other, TCellSet empty) {
    const TTargets targets = TargetsOf(m, own, empty);
    if (!targets.Clones.Any() && !targets.Jumps.Any()) return 0;
    const TCounts captures = NeighbourCounts(m, other);
    int best = 0;
    if (targets.Clones.Any()) best = kCloneGain + kCaptureGain * MaxCount(captures, targets.Clones);
    if (targets.Jumps.Any()) best = std::max(best, kCaptureGain * MaxCount(captures, targets.Jumps));
    return best;
}

// The sets go by value, in registers: a struct of them would go through
// memory, stored in halves and loaded whole, which stalls the players'
// innermost step.
int NodeValue(const TBoardMasks& m, TCellSet own, TCellSet other, TCellSet empty, int depth, int beta);

// The answer to a move, from the sets after it: the side that answers owns
// what the mover calls other.
int AnswerValue(const TBoardMasks& m, const TSides& after, int depth, int beta) {
    return depth == 1 ? Greedy(m, after.Other, after.Own, after.Empty)
                      : NodeValue(m, after.Other, after.Own, after.Empty, depth - 1, beta);
}

// The value of a search by the side owning `own` with `depth` levels:
// exact when it is below beta, otherwise some value >= beta (a fail-high,
// which the caller only compares with beta).
//
// Clones into one target from any source give the same position, so each
// target is one child. Children come in falling gain order; at depth 1 the
// answers are greedy values, never below 0, so once a gain is no more than
// the best value found no later child can beat it.
int NodeValue(const TBoardMasks& m, TCellSet own, TCellSet other, TCellSet empty, int depth, int beta) {
    const TSides s{own, other, empty};
    const TTargets targets = TargetsOf(m, s.Own, s.Empty);
    const TCellSet clones = targets.Clones;
    const TCellSet jumpTargets = targets.Clones | targets.Jumps;  // every empty cell two steps from an own ball
    const TCounts captures = NeighbourCounts(m, s.Other);
    int best = -kUnbounded;
    bool decided = false;

    // Scores one child; true when the node needs no further child.
    const auto child = [&](int gain, const TMoveEffect& effect) {
        if (depth == 1 && gain <= best) return true;
        const int answer = AnswerValue(m, Played(s, effect), depth, gain - best);
        best = std::max(best, gain - answer);
        return best >= beta;
    };

    // Falling gains: clone with k captures, then jump with k + 1.
    static_assert(kCaptureGain < kCloneGain && kCloneGain < 2 * kCaptureGain,
                  "a clone with k captures gains less than a jump with k + 2 and more than one with k + 1");
    for (int k = 6; k >= -1 && !decided; --k) {
        if (k >= 0)
            for (int t : WithCount(captures, clones, k)) {
                if ((decided = child(kCloneGain + kCaptureGain * k, CloneEffect(m, s.Other, t)))) break;
            }
        if (k + 1 <= 6 && !decided)
            for (int t : WithCount(captures, jumpTargets, k + 1)) {
                for (int from : m.Jump[t] & s.Own)
                    if ((decided = child(kCaptureGain * (k + 1), JumpEffect(m, s.Other, from, t)))) break;
                if (decided) break;
            }
    }
    return best == -kUnbounded ? 0 : best;  // no legal move: worth 0, like the greedy answer
}

// The table: every own ball in scan order, every empty cell of its reach in
// reach order. Both orders are rising bit order.
template <typename Visit> void ForEachEntry(const TPosition& p, TCellState side, Visit visit) {
    for (int s : p.Balls[side])
        for (int t : TargetsFrom(p, s)) visit(s, t);
}

// The other side's answer to the move from s to t, as NodeValue reports it.
int Answer(const TPosition& p, TCellState side, int s, int t, int depth, int beta) {
    const TBoardMasks& m = *p.Masks;
    return AnswerValue(m, Played(SidesOf(p, side), EffectOf(m, p.Balls[Opponent(side)], s, t)), depth, beta);
}

// What is known of the answer to the clones into one target: the same
// position follows whichever ball clones, so one evaluation serves all.
struct TCloneAnswer {
    enum { Unknown, Exact, AtLeast } Kind = Unknown;
    int Value = 0;
};

}  // namespace

int GreedyTarget(const TPosition& p, TCellAddr& cell, TCellState side, const TTieBreak& laterWins) {
    const TBoardMasks& m = *p.Masks;
    const int from = m.Bit(cell);
    const TCellSet other = p.Balls[Opponent(side)];
    int best = -1;  // below every gain, so the first target is taken without a tie
    int choice = from;
    for (int t : TargetsFrom(p, from)) {
        const int gain = Gain(m, from, t, other);
        if (gain > best || (gain == best && laterWins())) {
            choice = t;
            best = gain;
        }
    }
    cell = m.Addr(choice);
    return std::max(best, 0);
}

int GreedyPiece(const TPosition& p, TCellAddr& cell, TCellState side, const TTieBreak& laterWins) {
    const TBoardMasks& m = *p.Masks;
    bool found = false;
    int best = 0;
    for (int s : p.Balls[side]) {
        if (!TargetsFrom(p, s).Any()) continue;
        TCellAddr target = m.Addr(s);
        const int gain = GreedyTarget(p, target, side, laterWins);
        if (!found || gain > best) {
            cell = m.Addr(s);
            best = gain;
            found = true;
        } else if (gain == best && laterWins()) {
            cell = m.Addr(s);
        }
    }
    return best;
}

int GreedyValue(const TPosition& p, TCellState side) {
    return Greedy(*p.Masks, p.Balls[side], p.Balls[Opponent(side)], p.Empty);
}

// A depth below 1 would never reach a leaf; it is read as 1.
std::vector<TEntry> SearchEntries(const TPosition& p, TCellState side, int depth) {
    depth = std::max(depth, 1);
    const TBoardMasks& m = *p.Masks;
    const TCellSet other = p.Balls[Opponent(side)];
    std::array<TCloneAnswer, 128> clones{};
    std::vector<TEntry> entries;
    ForEachEntry(p, side, [&](int s, int t) {
        TEntry e{m.Addr(s), m.Addr(t), Gain(m, s, t, other), 0};
        const bool clone = IsCloneStep(m, s, t);
        if (clone && clones[t].Kind == TCloneAnswer::Exact) {
            e.Answer = clones[t].Value;
        } else {
            e.Answer = Answer(p, side, s, t, depth, kUnbounded);
            if (clone) clones[t] = {TCloneAnswer::Exact, e.Answer};
        }
        entries.push_back(e);
    });
    return entries;
}

TChoice SearchChoice(const TPosition& p, TCellState side, int depth, const TTieBreak& laterWins) {
    depth = std::max(depth, 1);
    const TBoardMasks& m = *p.Masks;
    const TCellSet other = p.Balls[Opponent(side)];
    std::array<TCloneAnswer, 128> clones{};
    TChoice choice;
    int index = -1;
    ForEachEntry(p, side, [&](int s, int t) {
        ++index;
        const int gain = Gain(m, s, t, other);
        // An answer of beta or more leaves the entry below the running best:
        // the duel would neither take it nor draw for it.
        const int beta = choice.Found ? gain - choice.Value + 1 : kUnbounded;
        const bool clone = IsCloneStep(m, s, t);
        TCloneAnswer& known = clones[t];
        int answer = 0;
        if (clone && known.Kind == TCloneAnswer::Exact) {
            answer = known.Value;
        } else if (clone && known.Kind == TCloneAnswer::AtLeast && known.Value >= beta) {
            return;
        } else {
            answer = Answer(p, side, s, t, depth, beta);
            if (clone) known = {answer < beta ? TCloneAnswer::Exact : TCloneAnswer::AtLeast, answer};
            if (answer >= beta) return;
        }
        const int value = gain - answer;
        if (!choice.Found || value > choice.Value) {
            choice.Found = true;
            choice.From = m.Addr(s);
            choice.To = m.Addr(t);
            choice.Value = value;
            choice.TiedBest = {index};
        } else if (value == choice.Value) {
            choice.TiedBest.push_back(index);
            if (laterWins()) {
                choice.From = m.Addr(s);
                choice.To = m.Addr(t);
            }
        }
    });
    return choice;
}

TChoice ChooseMove(const TPosition& p, TCellState side, TPlayerKind kind, const TTieBreak& laterWins) {
    if (!IsComputerKind(kind)) return {};
    if (kind != TPlayerKind::Greedy) return SearchChoice(p, side, SearchDepth(kind), laterWins);
    TChoice choice;
    choice.Found = CanMove(p, side);
    if (!choice.Found) return choice;
    GreedyPiece(p, choice.From, side, laterWins);
    choice.To = choice.From;
    choice.Value = GreedyTarget(p, choice.To, side, laterWins);
    return choice;
}
