#pragma once

#include <functional>

// One single-shot timer for the game's timed steps. The window runs it on
// its event loop; the flow's tests run it by hand.
class TStepTimer {
public:
    virtual ~TStepTimer() = default;
    // Calls done once, after the time; replaces whatever was pending.
    virtual void Start(int milliseconds, std::function<void()> done) = 0;
    virtual void Stop() = 0;
    // What is left of the pending wait; 0 when none is.
    virtual int RemainingMs() const = 0;
};
