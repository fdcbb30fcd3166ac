#pragma once

#include "DeepSearch.h"

#include <atomic>
#include <optional>
#include <thread>

// The deep player thinking on a worker thread, so the caller's thread
// stays free; the caller asks whether it is done and may stop it at once.
class TBackgroundSearch {
public:
    TBackgroundSearch();
    ~TBackgroundSearch();
    TBackgroundSearch(const TBackgroundSearch&) = delete;
    TBackgroundSearch& operator=(const TBackgroundSearch&) = delete;

    // Stops a search still running, then searches anew.
    void Start(const TPosition& position, TCellState side, int thinkMs);
    // Stops the search and waits for its thread, which notices the stop
    // within about a tenth of a millisecond; its move is dropped.
    void Cancel();
    bool Running() const { return worker_.joinable(); }
    // The move once the search has finished, handed over once.
    std::optional<TDeepChoice> Finished();

private:
    TDeepSearch search_;
    std::thread worker_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> done_ = false;
    TDeepChoice choice_;  // written by the worker before done_
};
