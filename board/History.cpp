/*
 * Keeps the game as two stacks of steps around the current position, which the caller holds and
 * passes in. Undo and Redo first ask a reach method where to stop, as a count of moves made, then
 * Shift carries that many steps across. A reach equal to the present count means there is nowhere
 * to go, and both stacks stay untouched.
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

std::size_t TGameHistory::UndoReach(const TStopAt& stop) const {
    std::size_t target = back_.size();
    while (target > 0 && !stop(back_[target - 1].Position.Turn)) --target;
    // The step at target - 1 holds the position before its move, reached after target - 1 moves.
    // With three moves, red first, a stop at blue gives 1.
    return target == 0 ? back_.size() : target - 1;
}

std::size_t TGameHistory::RedoReach(const TStopAt& stop) const {
    std::size_t reach = back_.size();
    for (auto step = forward_.rbegin(); step != forward_.rend(); ++step) {
        ++reach;
        // Without a match the loop runs out, so the reach is the end of the line.
        if (stop(step->Position.Turn)) break;
    }
    return reach;
}

// A step moved from one side of the current position to the other takes
// the position it had reached along, which is `reached` for the first and
// the previous step's position for the others.
TGamePosition TGameHistory::Shift(std::vector<TStep>& from, std::vector<TStep>& onto, std::size_t count,
                                  TGamePosition reached) {
    for (; count > 0; --count) {
        TStep& step = from.back();
        // The reached position must be stored before the next line overwrites it with the one
        // beyond.
        onto.push_back({std::move(reached), std::move(step.Move)});
        reached = std::move(step.Position);
        from.pop_back();
    }
    return reached;
}

std::optional<TGamePosition> TGameHistory::Undo(TGamePosition current, const TStopAt& stop) {
    const std::size_t target = UndoReach(stop);
    if (target == back_.size()) return std::nullopt;
    return Shift(back_, forward_, back_.size() - target, std::move(current));
}

std::optional<TGamePosition> TGameHistory::Redo(TGamePosition current, const TStopAt& stop) {
    const std::size_t target = RedoReach(stop);
    if (target == back_.size()) return std::nullopt;
    return Shift(forward_, back_, target - back_.size(), std::move(current));
}
