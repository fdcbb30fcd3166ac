#include "PictureButton.h"
#include "ProgramFixture.h"
#include "ResultDialog.h"
#include "VideoDialog.h"

#include <QElapsedTimer>

#include <algorithm>
#include <iostream>

namespace {

// Perceptual checks of the timed steps on the real window at the real pace:
// what a person sees is within 150 ms of what the game means to show.
constexpr int kSlack = 150;
// The clip's 13 s run from when the player has started, which in the
// sanitizer build takes most of a second after the dialog shows: there
// the clip's length is not what a person would see.
#ifdef __SANITIZE_ADDRESS__
constexpr int kClipSlack = 1500;
#else
constexpr int kClipSlack = 300;
#endif

class RealPaceSteps : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        OpenWindow(TFlowTimes{});
    }
    qint64 Now() const { return Clock.elapsed(); }
    // When a dialog of this title first showed.
    qint64 ShownAt(const QString& title) const {
        for (const TShownDialog& shown : Shown)
            if (shown.Title == title) return shown.AtMs;
        ADD_FAILURE() << title.toStdString() << " never showed";
        return 0;
    }
    qint64 ClipShownAt() const { return ShownAt(QStringLiteral("Вы победили искусственный интеллект")); }
    qint64 ResultShownAt() const { return ShownAt(QStringLiteral("Победа")); }
    // When the state is entered, in ms from the test's start.
    qint64 WhenIn(TFlowState state, int limitMs = 20000) {
        EXPECT_TRUE(RunUntil([&] { return Window().Flow().State() == state; }, limitMs));
        return Now();
    }
    // A person in red against a computer in blue, red to fill the board.
    void PersonBeatsAComputer() {
        ChooseItem(Window().SizeGroup(), 0);
        ChooseItem(Window().PlayerGroup(csBlue), 1);
        LayOut(kRedWinsByOneMove);
        Click(Window().StartButton());
        PressCell(3, 2);
        PressCell(3, 3);
    }
    // The winner's blink from its first lit phase: the times at which a
    // red ball goes dark or lights again, until the blink is over.
    std::vector<qint64> WinnerToggles(qint64 from) {
        std::vector<qint64> toggles{from};
        bool lit = Window().Flow().IsLit({0, 0});
        EXPECT_TRUE(lit) << "the winner's balls light first";
        RunUntil([&] {
            if (Window().Flow().State() != TFlowState::WinnerBlinks) return true;
            if (Window().Flow().IsLit({0, 0}) != lit) {
                lit = !lit;
                toggles.push_back(Now());
            }
            return false;
        });
        return toggles;
    }
    static void Print(const char* what, qint64 ms) { std::cout << what << ": " << ms << " ms\n"; }
};

TEST_F(RealPaceSteps, TheComputersWaitBlinkAndTheCapturePause) {
    ChooseItem(Window().PlayerGroup(csRed), 1);
    PressCell(1, 1);  // a blue ball beside red's corner; the greedy player captures it
    const qint64 start = Now();
    Click(Window().StartButton());
    const qint64 shows = WhenIn(TFlowState::ComputerShows);
    const std::optional<TCellAddr> ball = Window().Flow().Selected();
    ASSERT_TRUE(ball);
    std::vector<qint64> blinks;  // the target's toggles
    TCellAddr target{};
    for (TCellAddr cell : Game().Targets(*ball))
        if (Window().Flow().IsLit(cell)) target = cell;  // lit at first, as the whole reach is
    std::vector<bool> reachLit;
    for (TCellAddr cell : Game().Targets(*ball)) reachLit.push_back(Window().Flow().IsLit(cell));
    ASSERT_TRUE(std::all_of(reachLit.begin(), reachLit.end(), [](bool lit) { return lit; }));
    // The target is the one cell of the reach that goes dark.
    bool found = false;
    RunUntil([&] {
        for (TCellAddr cell : Game().Targets(*ball))
            if (!Window().Flow().IsLit(cell)) {
                target = cell;
                found = true;
            }
        return found || Window().Flow().State() != TFlowState::ComputerShows;
    });
    ASSERT_TRUE(found);
    blinks.push_back(Now());
    bool lit = false;
    RunUntil([&] {
        if (Window().Flow().State() != TFlowState::ComputerShows) return true;
        if (Window().Flow().IsLit(target) != lit) {
            lit = !lit;
            blinks.push_back(Now());
        }
        return false;
    });
    const qint64 moved = Now();
    ASSERT_EQ(Window().Flow().State(), TFlowState::CapturePause);
    EXPECT_EQ(Window().Flow().Shown(target), csRed) << "the ball is in the target";
    const qint64 captured = WhenIn(TFlowState::PersonToMove);
    EXPECT_EQ(Window().Flow().Shown({1, 1}), csRed);

    Print("the computer's wait", shows - start);
    Print("its blink", moved - shows);
    Print("the capture pause", captured - moved);
    EXPECT_NEAR(shows - start, 500, kSlack);
    EXPECT_NEAR(moved - shows, 600, kSlack);
    EXPECT_EQ(blinks.size(), 5u) << "the target goes dark three times and lights twice before the move";
    for (std::size_t k = 1; k < blinks.size(); ++k) EXPECT_NEAR(blinks[k] - blinks[k - 1], 100, 50);
    EXPECT_NEAR(captured - moved, 1000, kSlack);
}

TEST_F(RealPaceSteps, TheWinnersBlinkAndTheClip) {
    Click(Window().SoundButton());  // no capture pause: the blink follows the move at once
    PersonBeatsAComputer();
    ASSERT_EQ(Window().Flow().State(), TFlowState::WinnerBlinks);
    std::vector<qint64> toggles = WinnerToggles(Now());
    ASSERT_EQ(Window().Flow().State(), TFlowState::Video);
    toggles.push_back(ClipShownAt());  // the blink ends as the clip shows
    ASSERT_EQ(toggles.size(), 7u) << "three flashes";
    for (std::size_t k = 1; k < toggles.size(); ++k) {
        Print("a phase of the winner's blink", toggles[k] - toggles[k - 1]);
        EXPECT_NEAR(toggles[k] - toggles[k - 1], 400, kSlack);
    }
    Print("the winner's blink", toggles.back() - toggles.front());
    EXPECT_NEAR(toggles.back() - toggles.front(), 2400, kSlack);

    ASSERT_TRUE(Open<TVideoDialog>());
    const qint64 clip = ClipShownAt();
    ASSERT_TRUE(RunUntil([this] { return Open<TResultDialog>() != nullptr; }, 16000));
    Print("the clip", ResultShownAt() - clip);
    EXPECT_NEAR(ResultShownAt() - clip, 13000, kClipSlack);
    EXPECT_FALSE(Open<TVideoDialog>());
}

// Minimised 2 s in and restored 3 s later, the clip keeps its 13 s.
TEST_F(RealPaceSteps, TheClipKeepsItsTimeWhenMinimisedAndRestored) {
    Click(Window().SoundButton());
    PersonBeatsAComputer();
    TVideoDialog* dialog = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (dialog = Open<TVideoDialog>()) != nullptr; }, 5000));
    const qint64 clip = ClipShownAt();
    Wait(2000 - (Now() - clip));
    dialog->showMinimized();
    Wait(3000);
    EXPECT_EQ(Window().Flow().State(), TFlowState::Video) << "the clip runs on while minimised";
    dialog->showNormal();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(RunUntil([this] { return Open<TResultDialog>() != nullptr; }, 12000));
    Print("the clip, minimised and restored", ResultShownAt() - clip);
    EXPECT_NEAR(ResultShownAt() - clip, 13000, kClipSlack);
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
