/*
 * Passes steps between two stacks, swapping the position each one holds on the way. Undo and Redo
 * take in the current position, which is not stored in either stack, and return the one that
 * replaces it.
 */
#include "History.h"

void TGameHistory::Record(TGamePosition before, TMoveResult move) {
    back_.push_back({std::move(before), std::move(move)});
    forward_.clear();
}

void TGameHistory::Clear() {
    back_.clear();
    forward_.clear();
}

std::vector<TCellMove> TGameHistory::Moves() const {
    std::vector<TCellMove> moves;
    moves.reserve(back_.size());
    for (const TStep& step : back_) moves.push_back({step.Move.From, step.Move.To});
    return moves;
}

// Each move taken back goes forward with the position it had reached, which
// is `current` for the latest and the next step's position for the others.
std::optional<TGamePosition> TGameHistory::Undo(TGamePosition current, const TStopAt& stop) {
    // Ends one past the latest step whose position stops, so begin() means none. Searching before
    // anything is moved leaves both stacks untouched on failure.
    auto target = back_.end();
    while (target != back_.begin() && !stop((target - 1)->Position.Turn)) --target;
    if (target == back_.begin()) return std::nullopt;
    --target;
    TGamePosition reached = std::move(current);
    // With A and B recorded and C current, undoing to A stores C with the second move, then B with
    // the first, and returns A.
    while (back_.end() != target) {
        TStep& step = back_.back();
        forward_.push_back({std::move(reached), std::move(step.Move)});
        reached = std::move(step.Position);
        back_.pop_back();
    }
    return reached;
}

std::optional<TGamePosition> TGameHistory::Redo(TGamePosition current, const TStopAt& stop) {
    if (forward_.empty()) return std::nullopt;
    TGamePosition reached = std::move(current);
    // One step is made before stop is asked, so a current position that would stop does not block
    // the redo.
    do {
        TStep& step = forward_.back();
        back_.push_back({std::move(reached), std::move(step.Move)});
        reached = std::move(step.Position);
        forward_.pop_back();
    } while (!forward_.empty() && !stop(reached.Turn));
    return reached;
}
