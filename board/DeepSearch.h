#pragma once

#include "CellState.h"
#include "Evaluation.h"
#include "MoveGen.h"
#include "Position.h"
#include "TranspositionTable.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// The deep player: negamax alpha-beta with iterative deepening, a
// transposition table, and moves ordered by the table's move, then by gain,
// killers and history. It is offered by the engine tool only.

inline constexpr int kMaxSearchDepth = 64;

struct TDeepLimits {
    int ThinkMs = 0;  // time for the move; 0 for none
    int Depth = 0;    // the deepest iteration; 0 for kMaxSearchDepth
    int Lines = 1;    // how many best moves each depth reports
    // Set by another thread to stop the search at once, depth 1 included;
    // the move is then of no use. None when only the time stops it.
    const std::atomic<bool>* Stop = nullptr;
};

// One finished iteration.
struct TDepthInfo {
    int Depth = 0;
    int Rank = 1;   // 1 for the best move, 2 for the next best, ...
    int Score = 0;  // see Evaluation.h
    std::uint64_t Nodes = 0;
    std::int64_t Microseconds = 0;
    std::vector<TMove> Line;  // the expected moves from the root, best first
};
using TDepthReport = std::function<void(const TDepthInfo&)>;

struct TDeepChoice {
    bool Found = false;  // false when the side has no legal move
    TMove Move;
    int Score = 0;
    int Depth = 0;
    std::uint64_t Nodes = 0;
};

class TDeepSearch {
public:
    explicit TDeepSearch(TEvaluation evaluation = TEvaluation::Weighted, int tableBits = 20);

    // The move of the last finished iteration, or of the one the time
    // stopped when it had found a better move than the last one's: depth 1
    // always finishes, the time is spent to its end, and no depth is
    // started once two depths in a row have seen the same end of the game.
    // Later moves are searched a ply shallower first. With more
    // than one line, each depth searches again for the next best root move
    // with the better ones left out, and reports each.
    TDeepChoice Think(const TPosition& p, TCellState side, const TDeepLimits& limits, const TDepthReport& report = {});
    // Forgets what earlier searches learnt, e.g. before another game.
    void Clear();

private:
    using TClock = std::chrono::steady_clock;

    int Node(const TPosition& p, TCellState side, std::uint64_t key, int depth, int ply, int alpha, int beta);
    void OrderMoves(const TPosition& p, TCellState side, int ply, TMove first);
    TMove NextMove(int ply, int k);
    void Reward(TCellState side, int ply, TMove move, int depth);
    std::vector<TMove> LineFrom(TPosition p, TCellState side, std::uint64_t key, int depth) const;
    std::vector<TMove> RootLine(const TPosition& p, TCellState side, std::uint64_t key, int depth) const;
    bool Excluded(int ply, TMove move) const;
    bool OutOfTime();

    TEvaluation evaluation_;
    TTranspositionTable table_;
    // One list per ply, allocated once: the search allocates nothing per node.
    std::vector<TMoveList> lists_;
    std::vector<std::array<int, kMaxMoves>> order_;
    std::vector<std::array<TMove, 2>> killers_;
    std::vector<std::array<int, 128 * 128>> history_;  // by side, then from * 128 + to
    std::uint64_t nodes_ = 0;
    bool timed_ = false;
    const std::atomic<bool>* stop_ = nullptr;
    bool stopped_ = false;  // by the time or the caller
    TClock::time_point deadline_;
    TMove rootBest_;
    bool rootImproved_ = false;        // a root move beat the first one in this depth
    bool reduceRoot_ = true;           // false when several lines report each root move's own score
    std::vector<TMove> rootExcluded_;  // the better moves of this depth, when it reports several
};
