#pragma once

#include "Timer.h"  // the board's timer interface

#include <QTimer>

#include <functional>

namespace platform {

// A timer component: fires its handler every Interval while enabled.
// Intervals follow the platform's time scale.
class TTimerComponent : public ::TTimer {
public:
    TTimerComponent(int intervalMs, std::function<void()> onTimer);
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return timer_.isActive(); }

private:
    int interval_;
    QTimer timer_;
};

}  // namespace platform
