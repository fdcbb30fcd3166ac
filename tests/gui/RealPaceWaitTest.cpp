#include "BoardWidget.h"
#include "PictureButton.h"
#include "ProgramFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// The one-second pause between a move's sound and its captures, at the real
// pace: the window goes on serving while the game waits, and the board
// refuses input by the game's state.
class RealPaceWait : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        OpenWindow(TFlowTimes{});
        PressCell(1, 1);                // a blue ball for red's clone to capture
        Click(Window().StartButton());  // two persons, sound on
    }
    // Red's clone from its corner; `during` runs 300 ms into its pause.
    void CloneWith(std::function<void()> during) {
        bool ran = false;
        QTimer::singleShot(300, &Window(), [this, during, &ran] {
            ran = true;
            ASSERT_EQ(Window().Flow().State(), TFlowState::CapturePause) << "the move's pause should be under way";
            during();
        });
        PressCell(0, 0);
        PressCell(0, 1);
        ASSERT_EQ(Window().Flow().State(), TFlowState::CapturePause);
        ASSERT_TRUE(RunUntil([&] { return ran && Window().Flow().State() != TFlowState::CapturePause; }, 3000));
    }
};

TEST_F(RealPaceWait, PaintsAndTimersAreServedAtOnce) {
    qint64 timerMs = -1;
    qint64 paintMs = -1;
    QElapsedTimer clock;
    struct TPaintWatch : QObject {
        std::function<void()> OnPaint;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && OnPaint) OnPaint();
            return false;
        }
    } watch;
    CloneWith([&] {
        clock.start();
        QTimer::singleShot(0, [&] { timerMs = clock.elapsed(); });
        watch.OnPaint = [&] {
            if (paintMs < 0) paintMs = clock.elapsed();
        };
        Window().installEventFilter(&watch);
        Window().update();
    });
    Window().removeEventFilter(&watch);
    ASSERT_GE(timerMs, 0);
    ASSERT_GE(paintMs, 0);
    EXPECT_LT(timerMs, 100);
    EXPECT_LT(paintMs, 100);
}

// Blue is to move once the pause is over; until then its ball takes no
// press and the board no key.
TEST_F(RealPaceWait, PressesAndKeysOnTheBoardDuringItChangeNothing) {
    std::vector<std::string> during;
    CloneWith([&] {
        during = ColumnsOf(Game());
        PressCell(0, 4);  // blue's ball, whose turn comes next
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete, Qt::Key_H})
            QTest::keyClick(&Window(), key);
        EXPECT_EQ(ColumnsOf(Game()), during);
        EXPECT_FALSE(Window().Flow().Selected());
        EXPECT_EQ(LitCount(Window()), 0);
        EXPECT_EQ(Window().Flow().Shown({1, 1}), csBlue) << "the capture waits for the pause";
    });
    EXPECT_EQ(Game().Turn(), csBlue);
    EXPECT_FALSE(Window().Flow().Selected());
    EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove);
    EXPECT_EQ(Game().Count(csRed), 5);
    EXPECT_EQ(Window().Flow().Shown({1, 1}), csRed);
    EXPECT_EQ(Window().CountLabel(csRed)->text(), QStringLiteral("5"));
    EXPECT_EQ(Sounds.Played, (std::vector<TSound>{TSound::Start, TSound::Copy, TSound::Capture}));
}

// The exit question comes at once, and the game goes on behind it.
TEST_F(RealPaceWait, TheExitQuestionComesAtOnceAndThePauseRunsOnBehindIt) {
    QElapsedTimer clock;
    clock.start();  // the move is made at once
    CloneWith([&] {
        EXPECT_FALSE(Window().close());
        ASSERT_TRUE(OpenBox());
        EXPECT_EQ(OpenBox()->text(), QStringLiteral("Желаете выйти?"));
    });
    EXPECT_NEAR(clock.elapsed(), 1000, 150) << "the pause ended on time";
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove);
    EXPECT_TRUE(Answer(QStringLiteral("Да")));
    EXPECT_FALSE(Window().isVisible());
}

}  // namespace
