#include "History.h"

void TGameHistory::Record(TGamePosition before, TMove move) {
    back_.push_back({std::move(before), move});
    forward_.clear();
}

void TGameHistory::Clear() {
    back_.clear();
    forward_.clear();
}

std::vector<TMove> TGameHistory::Moves() const {
    std::vector<TMove> moves;
    for (const TStep& step : back_) moves.push_back(step.Move);
    return moves;
}

// Each position taken back was reached by the move of the step before it.
std::optional<TGamePosition> TGameHistory::Undo(TGamePosition current, const TStopAt& stop) {
    auto target = back_.end();
    while (target != back_.begin() && !stop((target - 1)->Position.Turn)) --target;
    if (target == back_.begin()) return std::nullopt;
    --target;
    forward_.push_back({std::move(current), back_.back().Move});
    while (back_.end() - 1 != target) {
        TGamePosition taken = std::move(back_.back().Position);
        back_.pop_back();
        forward_.push_back({std::move(taken), back_.back().Move});
    }
    TGamePosition reached = std::move(back_.back().Position);
    back_.pop_back();
    return reached;
}

std::optional<TGamePosition> TGameHistory::Redo(TGamePosition current, const TStopAt& stop) {
    if (forward_.empty()) return std::nullopt;
    TGamePosition reached = std::move(current);
    do {
        back_.push_back({std::move(reached), forward_.back().Move});
        reached = std::move(forward_.back().Position);
        forward_.pop_back();
    } while (!forward_.empty() && !stop(reached.Turn));
    return reached;
}
