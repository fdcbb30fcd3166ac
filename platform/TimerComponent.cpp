#include "TimerComponent.h"

#include "Platform.h"

namespace platform {

TTimerComponent::TTimerComponent(int intervalMs, std::function<void()> onTimer) : interval_(intervalMs) {
    QObject::connect(&timer_, &QTimer::timeout, [handler = std::move(onTimer)] { handler(); });
}

void TTimerComponent::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive()) return;
    if (enabled)
        timer_.start(Scaled(interval_));
    else
        timer_.stop();
}

}  // namespace platform
