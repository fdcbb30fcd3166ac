#include "SearchWorker.h"

#include "SearchKeys.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Move order: the table's move, then by swing in balls, then killers, then
// history; each tier outranks everything below it.
constexpr int kFirst = 1 << 30;
constexpr int kPerSwing = 1 << 21;
constexpr int kKiller = 1 << 20;
constexpr int kHistoryCap = kKiller - 1;

// Late moves are searched shallower first: with the table's move and the
// gains ahead of them they rarely turn out best, the less so the later
// they come and the deeper the search.
constexpr int kFullDepthMoves = 2;
constexpr int kReducedFromDepth = 3;

struct TReductions {
    std::array<std::array<std::uint8_t, kMaxMoves>, kMaxSearchDepth + 1> Plies{};
    TReductions() {
        for (int depth = kReducedFromDepth; depth <= kMaxSearchDepth; ++depth)
            for (int k = kFullDepthMoves; k < kMaxMoves; ++k) {
                const int r = static_cast<int>(0.5 + std::log(depth) * std::log(k + 1) / 2.0);
                Plies[depth][k] = static_cast<std::uint8_t>(std::clamp(r, 1, depth - 2));
            }
    }
};

const TReductions kReductions;

// Near the leaves of a null-window search, where the boards are widest,
// the moves past the first few (ordered by gain, so the ones that gain
// least) are not searched at all.
constexpr int kPrunedToDepth = 3;
constexpr std::array<int, kPrunedToDepth + 1> kMovesSearched = {0, 10, 16, 28};

constexpr int kDrawScore = 0;

int Swing(const TPosition& p, TCellState side, TMove move) {
    const TMoveEffect effect = EffectOf(p, side, move);
    return 2 * effect.Captured.Count() + (effect.Source.Any() ? 0 : 1);
}

}  // namespace

TSearchWorker::TSearchWorker(TTranspositionTable& table, TEvaluation evaluation)
    : table_(table),
      evaluation_(evaluation),
      lists_(kMaxSearchDepth + 1),
      order_(kMaxSearchDepth + 1),
      killers_(kMaxSearchDepth + 1),
      history_(2) {}

void TSearchWorker::Clear() {
    for (auto& side : history_) side.fill(0);
}

void TSearchWorker::Begin(const TSearchStops& stops, const TEarlierPositions* earlier) {
    for (auto& k : killers_) k = {};
    nodes_ = 0;
    published_.store(0, std::memory_order_relaxed);
    stopped_ = false;
    finished_ = {};
    stops_ = stops;
    earlier_ = earlier;
}

bool TSearchWorker::OutOfTime() {
    if (stops_.Nodes != 0 && nodes_ > stops_.Nodes) stopped_ = true;
    // The clock and the stops are read every 1024 nodes, about a tenth of
    // a millisecond.
    if ((nodes_ & 1023) != 0 || stopped_) return stopped_;
    published_.store(nodes_, std::memory_order_relaxed);
    if ((stops_.Timed && TSearchStops::TClock::now() >= stops_.Deadline) ||
        (stops_.Caller && stops_.Caller->load(std::memory_order_relaxed)) ||
        (stops_.Helpers && stops_.Helpers->load(std::memory_order_relaxed)))
        stopped_ = true;
    return stopped_;
}

void TSearchWorker::OrderMoves(const TPosition& p, TCellState side, int ply, TMove first) {
    const TMoveList& list = lists_[ply];
    std::array<int, kMaxMoves>& order = order_[ply];
    const auto& history = history_[side];
    for (int k = 0; k < list.Count; ++k) {
        const TMove move = list.Moves[k];
        if (move == first) {
            order[k] = kFirst;
            continue;
        }
        int score = kPerSwing * Swing(p, side, move);
        if (move == killers_[ply][0] || move == killers_[ply][1])
            score += kKiller;
        else
            score += std::min(history[move.From * 128 + move.To], kHistoryCap);
        order[k] = score;
    }
}

// Selection by need: a cut-off usually comes within the first few moves,
// so sorting the whole list would mostly be wasted.
TMove TSearchWorker::NextMove(int ply, int k) {
    TMoveList& list = lists_[ply];
    std::array<int, kMaxMoves>& order = order_[ply];
    int best = k;
    for (int j = k + 1; j < list.Count; ++j)
        if (order[j] > order[best]) best = j;
    std::swap(list.Moves[k], list.Moves[best]);
    std::swap(order[k], order[best]);
    return list.Moves[k];
}

void TSearchWorker::Reward(TCellState side, int ply, TMove move, int depth) {
    if (killers_[ply][0] != move) {
        killers_[ply][1] = killers_[ply][0];
        killers_[ply][0] = move;
    }
    int& h = history_[side][move.From * 128 + move.To];
    h = std::min(h + depth * depth, kHistoryCap);
}

bool TSearchWorker::Repeated(const TPosition& p, std::uint64_t key) const {
    if (!earlier_ || earlier_->Keys.empty() || p.Balls[csRed].Count() + p.Balls[csBlue].Count() != earlier_->Balls)
        return false;
    return std::binary_search(earlier_->Keys.begin(), earlier_->Keys.end(), key);
}

int TSearchWorker::Node(const TPosition& p, TCellState side, std::uint64_t key, int depth, int ply, int alpha,
                        int beta) {
    ++nodes_;
    if (OutOfTime()) return 0;
    if (ply > 0 && Repeated(p, key)) return kDrawScore;
    if (!CanMove(p, side)) return EndScore(p, side);
    if (depth == 0 || ply == kMaxSearchDepth) return Evaluate(p, side, evaluation_);

    TMove first;
    if (const std::optional<TTableEntry> known = table_.Find(key)) {
        first = known->Move;
        if (ply > 0 && known->Depth >= depth) {
            const int score = known->Score;
            if (known->Bound == TBound::Exact) return score;
            if (known->Bound == TBound::Lower && score >= beta) return score;
            if (known->Bound == TBound::Upper && score <= alpha) return score;
        }
    }

    GenerateMoves(p, side, lists_[ply]);
    OrderMoves(p, side, ply, first);
    const int count = lists_[ply].Count;
    const int alphaBefore = alpha;
    int best = -kInfinity;
    TMove bestMove;
    for (int k = 0; k < count; ++k) {
        if (ply > 0 && depth <= kPrunedToDepth && beta - alpha == 1 && k >= kMovesSearched[depth]) break;
        const TMove move = NextMove(ply, k);
        if (Excluded(ply, move)) continue;
        TPosition next = p;
        const std::uint64_t nextKey = KeyAfter(key, side, move, PlayMove(next, side, move));
        const TCellState other = Opponent(side);
        int score = 0;
        if (k == 0) {
            score = -Node(next, other, nextKey, depth - 1, ply + 1, -beta, -alpha);
        } else {
            // Later moves only have to be shown no better, with a null window;
            // a root that reports several lines gives each its full depth.
            const bool reduced = k >= kFullDepthMoves && depth >= kReducedFromDepth && (ply > 0 || reduceRoot_);
            const int reduction = reduced ? kReductions.Plies[depth][k] : 0;
            score = -Node(next, other, nextKey, depth - 1 - reduction, ply + 1, -alpha - 1, -alpha);
            if (reduced && score > alpha && !stopped_)
                score = -Node(next, other, nextKey, depth - 1, ply + 1, -alpha - 1, -alpha);
            if (score > alpha && score < beta && !stopped_)
                score = -Node(next, other, nextKey, depth - 1, ply + 1, -beta, -alpha);
        }
        if (stopped_) return 0;
        if (score > best) {
            best = score;
            bestMove = move;
            // A root move that beats the earlier ones is kept even if the
            // time runs out before the iteration ends.
            if (ply == 0 && (k == 0 || score > alpha)) {
                rootBest_ = move;
                rootImproved_ = k > 0;
            }
        }
        if (score > alpha) alpha = score;
        if (alpha >= beta) {
            Reward(side, ply, move, depth);
            break;
        }
    }
    const TBound bound = best <= alphaBefore ? TBound::Upper : best >= beta ? TBound::Lower : TBound::Exact;
    // A root searched with moves left out would mislead the next search.
    if (ply > 0 || rootExcluded_->empty()) table_.Store(key, depth, best, bound, bestMove);
    return best;
}

bool TSearchWorker::Excluded(int ply, TMove move) const {
    return ply == 0 && std::find(rootExcluded_->begin(), rootExcluded_->end(), move) != rootExcluded_->end();
}

int TSearchWorker::SearchRoot(const TPosition& p, TCellState side, std::uint64_t key, int depth,
                              const std::vector<TMove>& excluded, bool reduceRoot) {
    rootImproved_ = false;
    rootExcluded_ = &excluded;
    reduceRoot_ = reduceRoot;
    return Node(p, side, key, depth, 0, -kInfinity, kInfinity);
}

void TSearchWorker::Deepen(const TPosition& p, TCellState side, std::uint64_t key, int deepest, TDepthShares& shares) {
    const std::vector<TMove> none;
    const int half = (shares.Threads + 1) / 2;
    while (!stopped_) {
        int depth = finished_.Depth + 1;
        while (depth < deepest && shares.Searching[depth].load(std::memory_order_relaxed) >= half) ++depth;
        if (depth > deepest) break;
        shares.Searching[depth].fetch_add(1, std::memory_order_relaxed);
        const int score = SearchRoot(p, side, key, depth, none, true);
        shares.Searching[depth].fetch_sub(1, std::memory_order_relaxed);
        if (!stopped_) finished_ = {depth, score, rootBest_};
    }
}
