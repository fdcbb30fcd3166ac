#pragma once

#include <QTimer>

#include <functional>

namespace platform {

// A timer component: fires its handler every Interval while enabled.
// Intervals follow the platform's time scale; no tick fires during a wait.
class TTimerComponent {
public:
    TTimerComponent(int intervalMs, std::function<void()> onTimer);
    void SetEnabled(bool enabled);
    bool Enabled() const { return timer_.isActive(); }

private:
    void Tick();

    int interval_;
    std::function<void()> onTimer_;
    bool tickHeld_ = false;
    QTimer timer_;
};

}  // namespace platform
