#include "BackgroundSearch.h"

namespace {

// A quarter of the engine tool's table: the hint searches a few hundred
// milliseconds.
constexpr int kTableBits = 18;
// A few cores of a desktop's: the window and its sound keep theirs.
constexpr int kThreads = 3;

}  // namespace

TBackgroundSearch::TBackgroundSearch() : search_(TEvaluation::Weighted, kTableBits) {}

TBackgroundSearch::~TBackgroundSearch() { Cancel(); }

void TBackgroundSearch::Start(const TPosition& position, TCellState side, int thinkMs) {
    Cancel();
    stop_ = false;
    done_ = false;
    search_.Clear();
    worker_ = std::thread([this, position, side, thinkMs] {
        TDeepLimits limits;
        limits.ThinkMs = thinkMs;
        limits.Stop = &stop_;
        limits.Threads = kThreads;
        choice_ = search_.Think(position, side, limits);
        done_.store(true, std::memory_order_release);
    });
}

void TBackgroundSearch::Cancel() {
    if (!worker_.joinable()) return;
    stop_ = true;
    worker_.join();
}

std::optional<TDeepChoice> TBackgroundSearch::Finished() {
    // Testing done_ first keeps the join from waiting out a search; after the join, another call
    // returns nothing.
    if (!worker_.joinable() || !done_.load(std::memory_order_acquire)) return std::nullopt;
    worker_.join();
    return choice_;
}
