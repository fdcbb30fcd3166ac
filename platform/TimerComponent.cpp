#include "TimerComponent.h"

#include "Platform.h"
#include "Sleep.h"

namespace platform {

TTimerComponent::TTimerComponent(int intervalMs, std::function<void()> onTimer)
    : interval_(intervalMs), onTimer_(std::move(onTimer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

// A tick that falls in a wait fires once the wait is over, if the timer
// is still on by then.
void TTimerComponent::Tick() {
    if (!Waiting()) {
        onTimer_();
        return;
    }
    if (tickHeld_) return;
    tickHeld_ = true;
    AfterWait(&timer_, [this] {
        tickHeld_ = false;
        if (timer_.isActive()) onTimer_();
    });
}

void TTimerComponent::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive()) return;
    if (enabled)
        timer_.start(Scaled(interval_));
    else
        timer_.stop();
}

}  // namespace platform
