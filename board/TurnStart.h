#pragma once

#include "GameResult.h"
#include "MoveResult.h"

#include <optional>
#include <vector>

// Why a turn begins: what the spoken account of the game tells with it.
enum class TTurnCause { Start, Move, Undo, Redo, Load };

struct TTurnStart {
    TTurnCause Cause = TTurnCause::Start;
    // The move just made, or the moves undo or redo passed over, in the
    // order they were made; none for a start or an opened game.
    std::vector<TMoveResult> Moves;
    // The side to move is blocked: the game is over, its counts final.
    std::optional<TGameResult> Ended;
};
