#pragma once

// A repeating timer supplied by the window side; its handler is bound when
// it is created. Destroying it stops it for good.
class TTimer {
public:
    virtual ~TTimer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};
