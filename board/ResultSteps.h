#pragma once

#include "GameResult.h"

// The steps of the game-over presentation that leave the board.
class TResultSteps {
public:
    virtual ~TResultSteps() = default;

    virtual void ProcessPendingRepaints() = 0;
    virtual void ShowVictoryVideo() = 0;
    virtual void ShowResult(TGameResult result) = 0;
};
