#include "DeepSearch.h"
#include "Perft.h"
#include "PositionPlay.h"
#include "PositionText.h"
#include "RandomPositions.h"
#include "Reference.h"
#include "Tie.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include <unistd.h>

// Decisions of the computer players, the game's own (the engine) beside
// the literal reading (the reference), on crowded size-6 boards where balls
// of both sides and empty cells are mixed. A summary after the runs gives
// the ratio per level and position, and the worst level-3 engine decision
// over a larger set of positions.

namespace {

struct TBenchPosition {
    std::vector<std::string> Columns;
    TCellState Side;
};

const std::vector<TBenchPosition> kPositions = {
    // 29 red, 41 blue, 21 empty.
    {{"br.rbb", "b.rbbbr", "bbbrb.r.", ".r.rbrbrr", ".bbb.bbb.b", "..r..bbbrrr", "r.bbr.brbr", "brrbb.rbr", "r.b.brbb",
      "bbrrrbb", "r.b.b."},
     csRed},
    // 33 red, 32 blue, 26 empty, blue to move.
    {{"brb.r.", "br.bbrr", ".rrr.r.b", "r.rb.bbbb", "rbrrrrbbrb", "r.br..rrbrr", "rbrbbbrbb.", "..b..rrr.", ".bbr.r..",
      "..rrbbb", "b..bb."},
     csBlue},
    // 18 red, 18 blue, 55 empty, blue to move: found by searching for slow
    // engine decisions; few captures leave the cut-offs little to work with.
    {{"..b...", ".bb..bb", "b.......", "..b.b.b.b", "..b..b.b.b", "r.........r", "r.rr.r.rr.", ".r..rr..b", "br...r..",
      "r.bbr..", "..r.rr"},
     csBlue},
};

void ChooseLikeTheGame(const TPosition& position, TCellState side, int level) {
    benchmark::DoNotOptimize(ChooseMove(position, side, PlayerKindOf(level), LaterTieWins));
}

void Engine(benchmark::State& state, int level, const TBenchPosition& p) {
    const TPosition position = PositionOfColumns(p.Columns);
    for (auto _ : state) ChooseLikeTheGame(position, p.Side, level);
}

void Reference(benchmark::State& state, int level, const TBenchPosition& p) {
    TLiteralBoard board(p.Columns);
    for (auto _ : state) benchmark::DoNotOptimize(RefDecide(board, p.Side, level));
}

// Every level-3 decision of a set of positions timed one by one; the
// counter is the slowest single decision seen.
void WorstLevel3(benchmark::State& state) {
    std::vector<TBenchPosition> positions = kPositions;
    // Two more from the same search for slow decisions.
    positions.push_back({{"bb.bb.", "bb.....", "......bb", "....b....", "bbrr...b..", "..r...b.bbr", "b.rb.rb...",
                          "rb..rr.r.", "..r.r..r", ".rb.b.r", ".r.rr."},
                         csRed});
    positions.push_back({{"bb.r..", "br.rbrb", "..br.rr.", ".r..rr..r", "rb..br.b.b", "rr.rrrr..r.", "r..rrr..rr",
                          "..b..b..b", "rr...rb.", "..rbb.b", ".b.bb."},
                         csBlue});
    std::mt19937 random(6006);
    while (positions.size() < 400) {
        const TCellState side = positions.size() % 2 ? csBlue : csRed;
        positions.push_back({RandomColumns(6, random), side});
    }
    std::vector<TPosition> boards;
    for (const TBenchPosition& p : positions) boards.push_back(PositionOfColumns(p.Columns));
    double worst = 0;
    for (auto _ : state)
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const auto start = std::chrono::steady_clock::now();
            ChooseLikeTheGame(boards[k], positions[k].Side, 3);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, took.count());
        }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["worst_ms"] = worst;
}

// perft from the default size-6 layout: the counter is move sequences
// counted per second, most of them at the last level without being played.
void PerftSize6(benchmark::State& state, int depth) {
    const TPosition start = StartingPosition(6);
    std::uint64_t count = 0;
    for (auto _ : state) benchmark::DoNotOptimize(count = Perft(start, csRed, depth));
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

// The deep player's search to a fixed depth on the crowded positions: the
// counter is nodes searched per second.
void DeepSearchNodes(benchmark::State& state, int depth, const TBenchPosition& p) {
    const TPosition position = PositionOfColumns(p.Columns);
    TDeepSearch search;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        search.Clear();
        nodes += search.Think(position, p.Side, {0, depth}).Nodes;
    }
    state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

double Microseconds(const benchmark::BenchmarkReporter::Run& run) {
    const double time = run.GetAdjustedRealTime();
    switch (run.time_unit) {
    case benchmark::kNanosecond: return time / 1000;
    case benchmark::kMillisecond: return time * 1000;
    case benchmark::kSecond: return time * 1e6;
    default: return time;
    }
}

// The console table as usual, remembering each time for the summary.
class TSummaryReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            times[run.benchmark_name()] = Microseconds(run);
            const auto worst = run.counters.find("worst_ms");
            if (worst != run.counters.end()) worstMs = worst->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    double worstMs = -1;
};

std::string Name(const char* who, int level, std::size_t position) {
    return std::string(who) + "/level" + std::to_string(level) + "/position" + std::to_string(position + 1);
}

}  // namespace

int main(int argc, char** argv) {
    for (int level = 1; level <= 3; ++level)
        for (std::size_t k = 0; k < kPositions.size(); ++k) {
            benchmark::RegisterBenchmark(Name("engine", level, k).c_str(), Engine, level, kPositions[k])
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(Name("reference", level, k).c_str(), Reference, level, kPositions[k])
                ->Unit(benchmark::kMicrosecond);
        }
    benchmark::RegisterBenchmark("engine/level3/worst", WorstLevel3)->Unit(benchmark::kMillisecond)->Iterations(3);
    for (int depth : {4, 5})
        benchmark::RegisterBenchmark(("perft/size6/depth" + std::to_string(depth)).c_str(), PerftSize6, depth)
            ->Unit(benchmark::kMillisecond);
    for (std::size_t k = 0; k < kPositions.size(); ++k)
        benchmark::RegisterBenchmark(("deep/depth5/position" + std::to_string(k + 1)).c_str(), DeepSearchNodes, 5,
                                     kPositions[k])
            ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colours only on a terminal, as the library's own main does.
    TSummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                    : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nengine against the literal reading, one decision on size 6:\n");
    for (int level = 1; level <= 3; ++level)
        for (std::size_t k = 0; k < kPositions.size(); ++k) {
            const auto engine = reporter.times.find(Name("engine", level, k));
            const auto reference = reporter.times.find(Name("reference", level, k));
            if (engine == reporter.times.end() || reference == reporter.times.end()) continue;
            std::printf("  level %d position %zu: engine %10.1f us  reference %10.1f us  %7.1fx faster\n", level, k + 1,
                        engine->second, reference->second, reference->second / engine->second);
        }
    if (reporter.worstMs >= 0) std::printf("worst level-3 engine decision: %.3f ms\n", reporter.worstMs);
    return 0;
}
