#include "Platform.h"
#include "ProgramFixture.h"
#include "Sleep.h"
#include "TimerComponent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace {

// The one-second pause after a move, at the real pace: the window goes on
// serving while the game waits.
class RealPaceWait : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        SetTimeScale(1);
        Click(Form().Start);  // two persons, sound on
    }
    // Red's clone from its corner; `during` runs 300 ms into its pause.
    void CloneWith(std::function<void()> during) {
        QTimer::singleShot(300, &Form(), [this, during] {
            ASSERT_TRUE(Waiting()) << "the move's pause should be under way";
            during();
        });
        PressCell(0, 0);
        PressCell(0, 1);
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
        Form().installEventFilter(&watch);
        Form().update();
    });
    Form().removeEventFilter(&watch);
    ASSERT_GE(timerMs, 0);
    ASSERT_GE(paintMs, 0);
    EXPECT_LT(timerMs, 100);
    EXPECT_LT(paintMs, 100);
}

TEST_F(RealPaceWait, PressesAndKeysDuringItChangeNothing) {
    CloneWith([this] {
        PressCell(0, 4);  // blue's ball, whose turn comes next
        Click(Form().Stop);
        QTest::keyClick(&Form(), Qt::Key_Space);
    });
    EXPECT_EQ(Form().Turn, csBlue);
    EXPECT_FALSE(Board().Selected);
    EXPECT_TRUE(Messages.empty()) << "the stop question was not asked";
    EXPECT_FALSE(Form().SetupMode);
    EXPECT_EQ(Board().RedCount, 4);
}

TEST_F(RealPaceWait, ACloseRequestIsHandledWhenItEnds) {
    bool keptOpen = false;
    CloneWith([&] {
        EXPECT_FALSE(Form().close());
        keptOpen = Form().isVisible() && Form().Doska;
    });
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(Messages.empty()) << "nothing asked inside the wait";
    ASSERT_TRUE(RunUntil([this] { return !Form().Doska; }, 2000));
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("Желаете выйти?")});
    EXPECT_FALSE(Form().isVisible());
}

TEST(Wait, NoGameTimerTicksUntilItIsOver) {
    SetTimeScale(1);
    QWidget window;
    int ticks = 0;
    TTimerComponent timer(10, [&] { ++ticks; });
    timer.SetEnabled(true);
    Sleep(window, 200);
    EXPECT_EQ(ticks, 0);
    QElapsedTimer clock;
    clock.start();
    while (ticks == 0 && clock.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_LT(clock.elapsed(), 10) << "the held tick fires as soon as the wait is over";
    SetTimeScale(0);
}

}  // namespace
