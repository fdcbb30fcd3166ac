#pragma once

#include "CellState.h"
#include "Evaluation.h"
#include "MoveGen.h"
#include "Position.h"
#include "SearchWorker.h"
#include "TranspositionTable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The deep player: iterative deepening over the workers' alpha-beta, on
// one thread or on several that share the transposition table (each helper
// deepens on its own, about half of them a depth ahead of the main thread,
// and leaves what it learns in the table). It is offered by the engine
// tool, and gives the window's hint.

inline constexpr int kMaxSearchThreads = 64;

struct TDeepLimits {
    int ThinkMs = 0;  // time for the move; 0 for none
    int Depth = 0;    // the deepest iteration; 0 for kMaxSearchDepth
    int Lines = 1;    // how many best moves each depth reports
    // Set by another thread to stop the search at once, depth 1 included;
    // the move is then of no use. None when only the time stops it.
    const std::atomic<bool>* Stop = nullptr;
    int Threads = 1;
    // The main thread's nodes, past depth 1; 0 for none. At one thread a
    // search to a node count is repeatable to the node.
    std::uint64_t Nodes = 0;
    // The keys of the game's positions before this one, in any order.
    const std::vector<std::uint64_t>* Earlier = nullptr;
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

    // The move of the last finished iteration, or of the one the time or
    // node limit stopped when it had found a better move than the last
    // one's, or of a helper's deeper finished one: depth 1 always
    // finishes, the time is spent to its end, and no depth is started once
    // two depths in a row have seen the same end of the game. Later moves
    // are searched a ply shallower first. With more than one line, each
    // depth searches again for the next best root move with the better
    // ones left out, and reports the lines it finished ranked by their
    // scores; the move is the first line's.
    TDeepChoice Think(const TPosition& p, TCellState side, const TDeepLimits& limits, const TDepthReport& report = {});
    // Forgets what earlier searches learnt, e.g. before another game.
    void Clear();

private:
    std::vector<TMove> LineFrom(TPosition p, TCellState side, std::uint64_t key, int depth) const;
    std::vector<TMove> RootLine(const TPosition& p, TCellState side, std::uint64_t key, TMove first, int depth) const;
    std::uint64_t NodesSoFar() const;

    TEvaluation evaluation_;
    TTranspositionTable table_;
    std::vector<std::unique_ptr<TSearchWorker>> workers_;  // the main thread's first
};
