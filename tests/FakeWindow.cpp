/*
 * Implements the fake timer and the fake window. Timers enter and leave the window's registry as
 * they are built and destroyed, and the window turns most calls of the board and the game into
 * lines of Events. Construction follows the order the code depends on: the board exists before
 * ShowMode, which resets it in setup mode.
 */
#include "FakeWindow.h"

#include "TestBoards.h"

TFakeTimer::TFakeTimer(std::function<void()> onTick, std::vector<TFakeTimer*>& registry)
    : onTick_(std::move(onTick)), registry_(registry) {
    registry_.push_back(this);
}

TFakeTimer::~TFakeTimer() { std::erase(registry_, this); }

// The four services come before TGameWindow in the base list, so they are constructed when it
// receives them; Events and Timers are not, so its constructor must not call the services.
TFakeWindow::TFakeWindow(int size) : TGameWindow(*this, *this, *this, *this) {
    TimerHod = CreateTimer(500, [this] { TimerHodTimer(); });
    Doska = std::make_unique<TDoska>(*this, size, 85, 20);
    SetupMode = true;
    ShowMode();
    SoundEnabled = true;
    SetTurn(csRed);
}

// Both are inherited members and would otherwise outlive Timers, which their timers still write to
// when destroyed.
TFakeWindow::~TFakeWindow() {
    Doska.reset();
    TimerHod.reset();
}

std::vector<std::string> TFakeWindow::EventsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& e : Events)
        if (e.starts_with(prefix)) found.push_back(e);
    return found;
}

void TFakeWindow::ShowTurnFlags(TCellState side) { Events.push_back(side == csRed ? "flags red" : "flags blue"); }

void TFakeWindow::ShowMode() {
    Events.push_back(SetupMode ? "mode setup" : "mode game");
    if (SetupMode) Doska->ResetToLayout();
}

void TFakeWindow::PlaySound(const std::string& name) {
    if (SoundEnabled) Events.push_back("sound " + name);
}

void TFakeWindow::ShowResult(TGameResult result) {
    // Indexed by the value of TGameResult, so the order must stay red, blue, draw.
    static const char* names[] = {"result red", "result blue", "result draw"};
    const int empty = CountOf(*Doska, csEmpty);
    Events.push_back(std::string(names[static_cast<int>(result)]) + " " + std::to_string(Doska->RedCount) + ":" +
                     std::to_string(Doska->BlueCount) + " empty " + std::to_string(empty));
}

std::unique_ptr<TTimer> TFakeWindow::CreateTimer(int, std::function<void()> onTick) {
    return std::make_unique<TFakeTimer>(std::move(onTick), Timers);
}
