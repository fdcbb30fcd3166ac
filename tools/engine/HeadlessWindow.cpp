/*
 * Lets the game's board object exist without a screen or an event loop: the window builds the
 * board with itself as the board's window, and hands out timers that only remember whether they
 * are enabled.
 */
#include "HeadlessWindow.h"

namespace {
class TInertTimer : public TTimer {
public:
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }

private:
    bool enabled_ = false;
};
}  // namespace

THeadlessWindow::THeadlessWindow(int size) {
    SoundEnabled = false;
    // An empty callback will do, as CreateTimer drops both the interval and the callback.
    TimerHod = CreateTimer(500, {});
    Doska = std::make_unique<TDoska>(*this, size, 85, 20);
}

THeadlessWindow::~THeadlessWindow() {
    // The board was given a reference to this window, so it is destroyed first, while the window
    // and its timer still exist.
    Doska.reset();
    TimerHod.reset();
}

std::unique_ptr<TTimer> THeadlessWindow::CreateTimer(int, std::function<void()>) {
    return std::make_unique<TInertTimer>();
}
