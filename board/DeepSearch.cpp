#include "DeepSearch.h"

#include "Zobrist.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kInfinity = 1 << 29;

// Move order: the table's move, then by swing in balls, then killers, then
// history; each tier outranks everything below it.
constexpr int kFirst = 1 << 30;
constexpr int kPerSwing = 1 << 21;
constexpr int kKiller = 1 << 20;
constexpr int kHistoryCap = kKiller - 1;

// Late moves are searched a ply shallower first: with the table's move and
// the gains ahead of them they rarely turn out best.
constexpr int kFullDepthMoves = 2;
constexpr int kReducedFromDepth = 3;

int Swing(const TPosition& p, TCellState side, TMove move) {
    const TMoveEffect effect = EffectOf(p, side, move);
    return 2 * effect.Captured.Count() + (effect.Source.Any() ? 0 : 1);
}

// The move names the cells; its effect says which of them changed.
std::uint64_t KeyAfter(std::uint64_t key, TCellState side, TMove move, const TMoveEffect& effect) {
    const TZobristKeys& z = TZobristKeys::Get();
    key ^= z.BlueToMove ^ z.Cell[csEmpty][move.To] ^ z.Cell[side][move.To];
    if (effect.Source.Any()) key ^= z.Cell[side][move.From] ^ z.Cell[csEmpty][move.From];
    for (int b : effect.Captured) key ^= z.Cell[csRed][b] ^ z.Cell[csBlue][b];
    return key;
}

}  // namespace

TDeepSearch::TDeepSearch(TEvaluation evaluation, int tableBits)
    : evaluation_(evaluation),
      table_(tableBits),
      lists_(kMaxSearchDepth + 1),
      order_(kMaxSearchDepth + 1),
      killers_(kMaxSearchDepth + 1),
      history_(2) {}

void TDeepSearch::Clear() {
    table_.Clear();
    for (auto& side : history_) side.fill(0);
}

bool TDeepSearch::OutOfTime() {
    // The clock and the caller's stop are read every 1024 nodes, about a
    // tenth of a millisecond.
    if ((nodes_ & 1023) != 0 || stopped_) return stopped_;
    if ((timed_ && TClock::now() >= deadline_) || (stop_ && stop_->load(std::memory_order_relaxed))) stopped_ = true;
    return stopped_;
}

void TDeepSearch::OrderMoves(const TPosition& p, TCellState side, int ply, TMove first) {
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
TMove TDeepSearch::NextMove(int ply, int k) {
    TMoveList& list = lists_[ply];
    std::array<int, kMaxMoves>& order = order_[ply];
    int best = k;
    for (int j = k + 1; j < list.Count; ++j)
        if (order[j] > order[best]) best = j;
    std::swap(list.Moves[k], list.Moves[best]);
    std::swap(order[k], order[best]);
    return list.Moves[k];
}

void TDeepSearch::Reward(TCellState side, int ply, TMove move, int depth) {
    if (killers_[ply][0] != move) {
        killers_[ply][1] = killers_[ply][0];
        killers_[ply][0] = move;
    }
    int& h = history_[side][move.From * 128 + move.To];
    h = std::min(h + depth * depth, kHistoryCap);
}

int TDeepSearch::Node(const TPosition& p, TCellState side, std::uint64_t key, int depth, int ply, int alpha, int beta) {
    ++nodes_;
    if (OutOfTime()) return 0;
    if (!CanMove(p, side)) return EndScore(p, side);
    if (depth == 0 || ply == kMaxSearchDepth) return Evaluate(p, side, evaluation_);

    TMove first;
    if (const TTableEntry* known = table_.Find(key)) {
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
            score = -Node(next, other, nextKey, depth - (reduced ? 2 : 1), ply + 1, -alpha - 1, -alpha);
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
    if (ply > 0 || rootExcluded_.empty()) table_.Store(key, depth, best, bound, bestMove);
    return best;
}

bool TDeepSearch::Excluded(int ply, TMove move) const {
    return ply == 0 && std::find(rootExcluded_.begin(), rootExcluded_.end(), move) != rootExcluded_.end();
}

// The root's best move of the search just ended, then the line the table
// holds after it.
std::vector<TMove> TDeepSearch::RootLine(const TPosition& p, TCellState side, std::uint64_t key, int depth) const {
    TPosition next = p;
    const std::uint64_t nextKey = KeyAfter(key, side, rootBest_, PlayMove(next, side, rootBest_));
    std::vector<TMove> line = LineFrom(next, Opponent(side), nextKey, depth - 1);
    line.insert(line.begin(), rootBest_);
    return line;
}

// The line the table holds from the root, each move checked to be legal.
std::vector<TMove> TDeepSearch::LineFrom(TPosition p, TCellState side, std::uint64_t key, int depth) const {
    std::vector<TMove> line;
    TMoveList legal;
    while (static_cast<int>(line.size()) < depth) {
        const TTableEntry* known = table_.Find(key);
        if (!known) break;
        GenerateMoves(p, side, legal);
        if (std::find(legal.Moves.begin(), legal.Moves.begin() + legal.Count, known->Move) ==
            legal.Moves.begin() + legal.Count)
            break;
        line.push_back(known->Move);
        key = KeyAfter(key, side, known->Move, PlayMove(p, side, known->Move));
        side = Opponent(side);
    }
    return line;
}

TDeepChoice TDeepSearch::Think(const TPosition& p, TCellState side, const TDeepLimits& limits,
                               const TDepthReport& report) {
    TDeepChoice choice;
    if (!CanMove(p, side)) return choice;
    const TClock::time_point start = TClock::now();
    const auto budget = std::chrono::milliseconds(limits.ThinkMs);
    const int deepest = limits.Depth > 0 ? std::min(limits.Depth, kMaxSearchDepth) : kMaxSearchDepth;
    const std::uint64_t key = TZobristKeys::Get().Of(p, side);
    table_.NextSearch();
    for (auto& k : killers_) k = {};
    nodes_ = 0;
    stopped_ = false;
    stop_ = limits.Stop;
    timed_ = false;  // depth 1 always finishes
    deadline_ = start + budget;
    TMoveList rootMoves;
    GenerateMoves(p, side, rootMoves);
    const int lines = std::clamp(limits.Lines, 1, rootMoves.Count);
    reduceRoot_ = lines == 1;
    rootExcluded_.clear();
    for (int depth = 1; depth <= deepest; ++depth) {
        rootImproved_ = false;
        rootExcluded_.clear();
        const int score = Node(p, side, key, depth, 0, -kInfinity, kInfinity);
        if (stopped_) {
            // A stopped depth searched the last depth's move first, so a
            // move it found better since stands.
            if (choice.Found && rootImproved_) choice.Move = rootBest_;
            break;
        }
        // The end of the game seen alike from two depths in a row is taken
        // as settled: searching deeper would only walk the same lines.
        const bool settled = depth > 1 && IsDecided(score) && score == choice.Score;
        choice = {true, rootBest_, score, depth, nodes_};
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - start);
        if (report) report({depth, 1, score, nodes_, took.count(), RootLine(p, side, key, depth)});
        for (int rank = 2; rank <= lines && !stopped_; ++rank) {
            rootExcluded_.push_back(rootBest_);
            const int next = Node(p, side, key, depth, 0, -kInfinity, kInfinity);
            const auto now = std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - start);
            if (!stopped_ && report) report({depth, rank, next, nodes_, now.count(), RootLine(p, side, key, depth)});
        }
        rootExcluded_.clear();
        if (stopped_) break;
        timed_ = limits.ThinkMs > 0;
        if (settled || (timed_ && took >= budget)) break;
    }
    choice.Nodes = nodes_;
    return choice;
}
