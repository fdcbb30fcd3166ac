#pragma once

#include "Timer.h"
#include "TimerComponent.h"

#include <functional>

// The board's timer on a platform timer component; a handler that throws
// is reported by the application, not let out of the event loop.
class TBoardTimer : public TTimer {
public:
    TBoardTimer(int intervalMs, std::function<void()> onTick);
    void SetEnabled(bool enabled) override { timer_.SetEnabled(enabled); }
    bool Enabled() const override { return timer_.Enabled(); }

private:
    platform::TTimerComponent timer_;
};
