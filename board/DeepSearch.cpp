#include "DeepSearch.h"

#include "SearchKeys.h"
#include "Zobrist.h"

#include <algorithm>
#include <thread>

TDeepSearch::TDeepSearch(TEvaluation evaluation, int tableBits) : evaluation_(evaluation), table_(tableBits) {
    workers_.push_back(std::make_unique<TSearchWorker>(table_, evaluation_));
}

void TDeepSearch::Clear() {
    table_.Clear();
    for (auto& worker : workers_) worker->Clear();
}

std::uint64_t TDeepSearch::NodesSoFar() const {
    std::uint64_t nodes = workers_[0]->Nodes();
    for (std::size_t k = 1; k < workers_.size(); ++k) nodes += workers_[k]->PublishedNodes();
    return nodes;
}

// The root's move, then the line the table holds after it.
std::vector<TMove> TDeepSearch::RootLine(const TPosition& p, TCellState side, std::uint64_t key, TMove first,
                                         int depth) const {
    TPosition next = p;
    const std::uint64_t nextKey = KeyAfter(key, side, first, PlayMove(next, side, first));
    std::vector<TMove> line = LineFrom(next, Opponent(side), nextKey, depth - 1);
    line.insert(line.begin(), first);
    return line;
}

// The line the table holds from the root, each move checked to be legal.
std::vector<TMove> TDeepSearch::LineFrom(TPosition p, TCellState side, std::uint64_t key, int depth) const {
    std::vector<TMove> line;
    TMoveList legal;
    while (static_cast<int>(line.size()) < depth) {
        const std::optional<TTableEntry> known = table_.Find(key);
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
    using TClock = TSearchStops::TClock;
    TDeepChoice choice;
    if (!CanMove(p, side)) return choice;
    const TClock::time_point start = TClock::now();
    const auto budget = std::chrono::milliseconds(limits.ThinkMs);
    const int deepest = limits.Depth > 0 ? std::min(limits.Depth, kMaxSearchDepth) : kMaxSearchDepth;
    const std::uint64_t key = TZobristKeys::Get().Of(p, side);
    table_.NextSearch();
    TEarlierPositions earlier;
    if (limits.Earlier) {
        earlier.Keys = *limits.Earlier;
        std::sort(earlier.Keys.begin(), earlier.Keys.end());
        earlier.Balls = p.Balls[csRed].Count() + p.Balls[csBlue].Count();
    }
    const auto threads = static_cast<std::size_t>(std::clamp(limits.Threads, 1, kMaxSearchThreads));
    while (workers_.size() < threads) workers_.push_back(std::make_unique<TSearchWorker>(table_, evaluation_));

    // Depth 1 always finishes: the time and node limits start after it.
    TSearchWorker& main = *workers_[0];
    TSearchStops stops;
    stops.Caller = limits.Stop;
    main.Begin(stops, &earlier);
    std::atomic<bool> helpersStop = false;
    TDepthShares shares;
    shares.Threads = static_cast<int>(threads);
    std::vector<std::jthread> helpers;
    for (std::size_t k = 1; k < threads; ++k) {
        TSearchStops helperStops = stops;
        helperStops.Helpers = &helpersStop;
        workers_[k]->Begin(helperStops, &earlier);
        helpers.emplace_back([&, k] { workers_[k]->Deepen(p, side, key, deepest, shares); });
    }

    TMoveList rootMoves;
    GenerateMoves(p, side, rootMoves);
    const int lines = std::clamp(limits.Lines, 1, rootMoves.Count);
    std::vector<TMove> excluded;
    std::vector<TDepthInfo> found;
    for (int depth = 1; depth <= deepest; ++depth) {
        excluded.clear();
        shares.Searching[depth].fetch_add(1, std::memory_order_relaxed);
        const int score = main.SearchRoot(p, side, key, depth, excluded, lines == 1);
        shares.Searching[depth].fetch_sub(1, std::memory_order_relaxed);
        if (main.Stopped()) {
            // A stopped depth searched the last depth's move first, so a
            // move it found better since stands.
            if (choice.Found && main.RootImproved()) choice.Move = main.RootBest();
            break;
        }
        // The end of the game seen alike from two depths in a row is taken
        // as settled: searching deeper would only walk the same lines.
        const bool settled = depth > 1 && IsDecided(score) && score == choice.Score;
        choice = {true, main.RootBest(), score, depth, 0};
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - start);
        found.assign(1, {depth, 1, score, 0, 0, RootLine(p, side, key, main.RootBest(), depth)});
        for (int rank = 2; rank <= lines; ++rank) {
            excluded.push_back(main.RootBest());
            const int next = main.SearchRoot(p, side, key, depth, excluded, false);
            if (main.Stopped()) break;
            found.push_back({depth, rank, next, 0, 0, RootLine(p, side, key, main.RootBest(), depth)});
        }
        // A line searched later may score above an earlier one: each was
        // searched with a table the earlier ones had filled.
        std::stable_sort(found.begin(), found.end(),
                         [](const TDepthInfo& a, const TDepthInfo& b) { return a.Score > b.Score; });
        if (found.front().Score > choice.Score) {
            choice.Move = found.front().Line.front();
            choice.Score = found.front().Score;
        }
        const std::uint64_t nodes = NodesSoFar();
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - start);
        for (std::size_t k = 0; k < found.size(); ++k) {
            found[k].Rank = static_cast<int>(k) + 1;
            found[k].Nodes = nodes;
            found[k].Microseconds = lines == 1 ? took.count() : now.count();
            if (report) report(found[k]);
        }
        if (main.Stopped()) break;
        stops.Timed = limits.ThinkMs > 0;
        stops.Deadline = start + budget;
        stops.Nodes = limits.Nodes;
        main.SetStops(stops);
        if (settled || (stops.Timed && took >= budget) || (limits.Nodes != 0 && main.Nodes() >= limits.Nodes)) break;
    }
    helpersStop = true;
    helpers.clear();  // joins
    // A helper that finished a deeper depth than the main thread knows
    // better; with several lines the main thread's ranking stands.
    if (lines == 1)
        for (std::size_t k = 1; k < threads; ++k) {
            const TFinishedDepth& done = workers_[k]->Finished();
            if (done.Depth > choice.Depth) choice = {true, done.Move, done.Score, done.Depth, 0};
        }
    choice.Nodes = 0;
    for (std::size_t k = 0; k < threads; ++k) choice.Nodes += workers_[k]->Nodes();
    return choice;
}
