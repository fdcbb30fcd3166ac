/*
 * Runs one callback after a delay; a new Start() replaces the pending one.
 */
#include "QtStepTimer.h"

#include <utility>

TQtStepTimer::TQtStepTimer() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // done_ is emptied before the call, so a callback that calls Start() keeps the one it just
        // stored.
        if (auto done = std::exchange(done_, nullptr)) done();
    });
}

void TQtStepTimer::Start(int milliseconds, std::function<void()> done) {
    done_ = std::move(done);
    timer_.start(milliseconds);
}

void TQtStepTimer::Stop() {
    timer_.stop();
    done_ = nullptr;
}

int TQtStepTimer::RemainingMs() const { return timer_.isActive() ? std::max(0, timer_.remainingTime()) : 0; }
