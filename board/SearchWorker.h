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
#include <vector>

inline constexpr int kMaxSearchDepth = 64;
inline constexpr int kInfinity = 1 << 29;

// What ends a search before its depth: each is checked every 1024 nodes,
// the node count at every node.
struct TSearchStops {
    using TClock = std::chrono::steady_clock;
    const std::atomic<bool>* Caller = nullptr;   // the caller's stop, at once
    const std::atomic<bool>* Helpers = nullptr;  // the main thread is done
    bool Timed = false;
    TClock::time_point Deadline;
    std::uint64_t Nodes = 0;  // 0 for none
};

// The game's positions before the root, by key: a search that comes back
// to one scores it as a draw, so it walks into no cycle it does not win.
// A clone adds a ball and a jump keeps the count, so only positions with
// the root's count of balls can come again.
struct TEarlierPositions {
    std::vector<std::uint64_t> Keys;  // sorted
    int Balls = 0;
};

// How many threads search each depth: a helper starts its next depth past
// those that half of the threads search already, so that the threads part
// ways and one of them is often a depth ahead of the main thread. Touched
// once per depth, never per node.
struct TDepthShares {
    std::array<std::atomic<int>, kMaxSearchDepth + 2> Searching{};
    int Threads = 1;
};

// A depth that a thread finished.
struct TFinishedDepth {
    int Depth = 0;  // 0 for none yet
    int Score = 0;
    TMove Move;
};

// One thread's alpha-beta: negamax with a null window after the first
// move, late moves reduced, moves ordered by the table's move, then by gain,
// killers and history. The table is shared with the other threads; all
// else is the worker's own and allocated once, so a search allocates
// nothing per node.
class TSearchWorker {
public:
    TSearchWorker(TTranspositionTable& table, TEvaluation evaluation);

    // Forgets the history, e.g. before another game.
    void Clear();
    void Begin(const TSearchStops& stops, const TEarlierPositions* earlier);
    void SetStops(const TSearchStops& stops) { stops_ = stops; }
    // The root searched to depth, with the given root moves left out; the
    // score is of no use once Stopped.
    int SearchRoot(const TPosition& p, TCellState side, std::uint64_t key, int depth,
                   const std::vector<TMove>& excluded, bool reduceRoot);
    // A helper's iterative deepening up to deepest, feeding the table until
    // it is stopped; its depths are chosen by the shares.
    void Deepen(const TPosition& p, TCellState side, std::uint64_t key, int deepest, TDepthShares& shares);
    // The helper's deepest finished depth since Begin.
    const TFinishedDepth& Finished() const { return finished_; }

    bool Stopped() const { return stopped_; }
    // The best root move found by the last SearchRoot, even a stopped one,
    // and whether it beat the first move searched.
    TMove RootBest() const { return rootBest_; }
    bool RootImproved() const { return rootImproved_; }
    std::uint64_t Nodes() const { return nodes_; }
    // The count as of the last check, for other threads to read.
    std::uint64_t PublishedNodes() const { return published_.load(std::memory_order_relaxed); }

private:
    int Node(const TPosition& p, TCellState side, std::uint64_t key, int depth, int ply, int alpha, int beta);
    void OrderMoves(const TPosition& p, TCellState side, int ply, TMove first);
    TMove NextMove(int ply, int k);
    void Reward(TCellState side, int ply, TMove move, int depth);
    bool Excluded(int ply, TMove move) const;
    bool Repeated(const TPosition& p, std::uint64_t key) const;
    bool OutOfTime();

    TTranspositionTable& table_;
    TEvaluation evaluation_;
    std::vector<TMoveList> lists_;  // one per ply
    std::vector<std::array<int, kMaxMoves>> order_;
    std::vector<std::array<TMove, 2>> killers_;
    std::vector<std::array<int, 128 * 128>> history_;  // by side, then from * 128 + to
    std::uint64_t nodes_ = 0;
    std::atomic<std::uint64_t> published_ = 0;
    TSearchStops stops_;
    const TEarlierPositions* earlier_ = nullptr;
    bool stopped_ = false;
    TFinishedDepth finished_;
    TMove rootBest_;
    bool rootImproved_ = false;                         // a root move beat the first one in this depth
    bool reduceRoot_ = true;                            // false when several lines report each root move's own score
    const std::vector<TMove>* rootExcluded_ = nullptr;  // the better moves of this depth, when it reports several
};
