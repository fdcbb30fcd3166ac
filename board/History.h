#pragma once

#include "CellMove.h"
#include "CellState.h"
#include "MoveResult.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// A position of a game as taking moves back needs it: every cell's state,
// column by column from the left, top to bottom, and the side to move.
struct TGamePosition {
    std::vector<TCellState> Cells;
    TCellState Turn = csRed;
    friend bool operator==(const TGamePosition&, const TGamePosition&) = default;
};

// Chooses the positions a step back or forward stops at, by their side to move.
using TStopAt = std::function<bool(TCellState side)>;

// The positions a game has passed through and the moves between them, for
// taking moves back and making them again. Only the game's real moves are
// recorded. It alone keeps the moves so far, so the last move and the moves
// a file saves follow undo and redo together.
class TGameHistory {
public:
    // The move was just made from `before`; what was taken back is
    // dropped, since the game now goes another way.
    void Record(TGamePosition before, TMoveResult move);
    void Clear();
    // The moves that led to the current position, the first first; what was
    // taken back is not among them.
    std::vector<TCellMove> Moves() const;
    // The move that led to the current position; none before the first.
    const TMoveResult* LastMove() const { return back_.empty() ? nullptr : &back_.back().Move; }
    // How many moves stand; the moves taken back follow them on the line.
    std::size_t MovesMade() const { return back_.size(); }
    // Where on the line an undo or a redo would stop, as a count of moves
    // made; MovesMade() when it would not move.
    std::size_t UndoReach(const TStopAt& stop) const;
    std::size_t RedoReach(const TStopAt& stop) const;
    // The game's line of moves, those that stand and then those taken back,
    // by place from the first move; below MovesMade() plus what was taken back.
    const TMoveResult& LineMove(std::size_t index) const {
        return index < back_.size() ? back_[index].Move : forward_[forward_.size() - 1 - (index - back_.size())].Move;
    }

    // From `current` back to the latest recorded position that stops; none
    // when no recorded position does, and then nothing changes.
    std::optional<TGamePosition> Undo(TGamePosition current, const TStopAt& stop);
    // Forward again over what was taken back, to the first position that
    // stops or to the last one; none when nothing was taken back.
    std::optional<TGamePosition> Redo(TGamePosition current, const TStopAt& stop);
    bool CanRedo() const { return !forward_.empty(); }

private:
    // A move with the position on its far side from the current one: the
    // position it was made from while it stands, the position it reached
    // while it is taken back. So every position is kept once.
    struct TStep {
        TGamePosition Position;
        TMoveResult Move;
    };
    // Moves count steps from the end of one list onto the other; the
    // position reached at last.
    static TGamePosition Shift(std::vector<TStep>& from, std::vector<TStep>& onto, std::size_t count,
                               TGamePosition reached);

    std::vector<TStep> back_;     // the moves that stand, the oldest first
    std::vector<TStep> forward_;  // the moves taken back, the next one last
};
