#pragma once

#include "CellState.h"
#include "Move.h"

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
// recorded.
class TGameHistory {
public:
    // The move is about to be made from `before`; what was taken back is
    // dropped, since the game now goes another way.
    void Record(TGamePosition before, TMove move);
    void Clear();
    // The moves that led to the current position, the first first; what was
    // taken back is not among them.
    std::vector<TMove> Moves() const;

    // From `current` back to the latest recorded position that stops; none
    // when no recorded position does, and then nothing changes.
    std::optional<TGamePosition> Undo(TGamePosition current, const TStopAt& stop);
    // Forward again over what was taken back, to the first position that
    // stops or to the last one; none when nothing was taken back.
    std::optional<TGamePosition> Redo(TGamePosition current, const TStopAt& stop);

private:
    struct TStep {
        TGamePosition Position;
        TMove Move;  // back: the move made from the position; forward: the move that reached it
    };
    std::vector<TStep> back_;     // the oldest first
    std::vector<TStep> forward_;  // the next one last
};
