#pragma once

#include "StepTimer.h"

#include <QTimer>

// The game's step timer on the event loop.
class TQtStepTimer : public TStepTimer {
public:
    TQtStepTimer();
    void Start(int milliseconds, std::function<void()> done) override;
    void Stop() override;
    int RemainingMs() const override;

private:
    QTimer timer_;
    std::function<void()> done_;
};
