#include "History.h"

void TGameHistory::Record(TGamePosition before) {
    back_.push_back(std::move(before));
    forward_.clear();
}

void TGameHistory::Clear() {
    back_.clear();
    forward_.clear();
}

std::optional<TGamePosition> TGameHistory::Undo(TGamePosition current, const TStopAt& stop) {
    auto target = back_.end();
    while (target != back_.begin() && !stop((target - 1)->Turn)) --target;
    if (target == back_.begin()) return std::nullopt;
    --target;
    forward_.push_back(std::move(current));
    while (back_.end() - 1 != target) {
        forward_.push_back(std::move(back_.back()));
        back_.pop_back();
    }
    TGamePosition reached = std::move(back_.back());
    back_.pop_back();
    return reached;
}

std::optional<TGamePosition> TGameHistory::Redo(TGamePosition current, const TStopAt& stop) {
    if (forward_.empty()) return std::nullopt;
    TGamePosition reached = std::move(current);
    do {
        back_.push_back(std::move(reached));
        reached = std::move(forward_.back());
        forward_.pop_back();
    } while (!forward_.empty() && !stop(reached.Turn));
    return reached;
}
