#pragma once

#include "Timer.h"

#include <functional>
#include <memory>

// The game's sense of time: its timers and its blocking pauses.
class TGameWaits {
public:
    virtual ~TGameWaits() = default;

    // A blocking wait: what was drawn stays on screen, no input or timer runs.
    virtual void Pause(int milliseconds) = 0;
    virtual std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTick) = 0;
};
