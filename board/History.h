#pragma once

#include "CellState.h"
#include "MoveResult.h"

#include <functional>
#include <optional>
#include <vector>

// A position of a game as taking moves back needs it: every cell's state,
// column by column from the left, top to bottom, the side to move and the
// move that led there, so taking moves back shows it again.
struct TGamePosition {
    std::vector<TCellState> Cells;
    TCellState Turn = csRed;
    std::optional<TMoveResult> Last;
    friend bool operator==(const TGamePosition&, const TGamePosition&) = default;
};

// Chooses the positions a step back or forward stops at, by their side to move.
using TStopAt = std::function<bool(TCellState side)>;

// The positions a game has passed through, for taking moves back and making
// them again. Only the game's real moves are recorded.
class TGameHistory {
public:
    // A move is about to be made from `before`; what was taken back is
    // dropped, since the game now goes another way.
    void Record(TGamePosition before);
    void Clear();

    // From `current` back to the latest recorded position that stops; none
    // when no recorded position does, and then nothing changes.
    std::optional<TGamePosition> Undo(TGamePosition current, const TStopAt& stop);
    // Forward again over what was taken back, to the first position that
    // stops or to the last one; none when nothing was taken back.
    std::optional<TGamePosition> Redo(TGamePosition current, const TStopAt& stop);

private:
    std::vector<TGamePosition> back_;     // the oldest first
    std::vector<TGamePosition> forward_;  // the next one last
};
