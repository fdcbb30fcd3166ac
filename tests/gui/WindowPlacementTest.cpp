#include "AboutDialog.h"
#include "ProgramFixture.h"
#include "ResultDialog.h"
#include "RulesDialog.h"
#include "VideoDialog.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <iostream>

namespace {

using WindowPlacement = ProgramTest;

// Inside the screen's free area where the window fits; its top-left corner
// inside where it does not (as at a large scale factor on a small screen).
void ExpectOnScreen(const QWidget& window, const char* when) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (frame.width() <= area.width() && frame.height() <= area.height())
        EXPECT_TRUE(area.contains(frame)) << when;
    else
        EXPECT_TRUE(area.contains(frame.topLeft())) << when;
}

TEST_F(WindowPlacement, TheMainWindowStaysOnScreen) {
    ExpectOnScreen(Window(), "at start");
    for (int size : {6, 4, 6}) {
        ChooseItem(Window().SizeGroup(), size - 4);
        ExpectOnScreen(Window(), size == 6 ? "at size 6" : "at size 4");
    }
}

// Centred by its frame, title bar included.
TEST_F(WindowPlacement, TheMainWindowIsCentredByItsFrame) {
    const QRect area = Window().screen()->availableGeometry();
    const QRect frame = Window().frameGeometry();
    if (frame.width() > area.width() || frame.height() > area.height()) GTEST_SKIP() << "larger than the screen";
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
}

}  // namespace

namespace {

// Under a window manager, by their frames: the clip and the questions on
// the main window, the rules, the about and the result dialogs on the
// screen. The screen-fit test runs these under openbox.
class FramedDialogs : public ProgramTest {
protected:
    // The frame as the platform has it now, once the window manager has
    // told it and the window has been placed again by it.
    QRect FrameOnceKnown(QWidget& window) {
        const auto frame = [&window] { return window.windowHandle()->frameGeometry(); };
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            EXPECT_TRUE(RunUntil([&] { return frame() != window.windowHandle()->geometry(); }, 5000))
                << qPrintable(window.windowTitle()) << ": no frame from the window manager";
            Wait(300);
        }
        return frame();
    }
    void ExpectCentred(QWidget& dialog, QPointF centre, const char* on) {
        const QRect frame = FrameOnceKnown(dialog);
        const QPointF off = QRectF(frame).center() - centre;
        std::cout << qPrintable(dialog.windowTitle()) << ": frame " << frame.width() << "x" << frame.height() << " at "
                  << frame.x() << "," << frame.y() << ", its centre " << off.x() << "," << off.y() << " from " << on
                  << "\n";
        EXPECT_LE(std::abs(off.x()), 1.0) << qPrintable(dialog.windowTitle());
        EXPECT_LE(std::abs(off.y()), 1.0) << qPrintable(dialog.windowTitle());
    }
};

TEST_F(FramedDialogs, EachIsCentredByItsFrame) {
    const QPointF main = QRectF(FrameOnceKnown(Window())).center();
    const QPointF screen = QRectF(Window().screen()->availableGeometry()).center();
    auto* clip = Window().findChild<TVideoDialog*>();
    ASSERT_TRUE(clip);
    clip->Play();
    ExpectCentred(*clip, main, "the main window's");
    clip->Close();

    Click(Window().RulesButton());
    ASSERT_TRUE(RunUntil([this] { return Open<TRulesDialog>() != nullptr; }, 2000));
    ExpectCentred(*Open<TRulesDialog>(), screen, "the screen's");
    Open<TRulesDialog>()->accept();

    Click(Window().AboutButton());
    ASSERT_TRUE(RunUntil([this] { return Open<TAboutDialog>() != nullptr; }, 2000));
    ExpectCentred(*Open<TAboutDialog>(), screen, "the screen's");
    Open<TAboutDialog>()->accept();

    TResultDialog result(TGameResult::RedWins, 20, 16, &Window(), Window().Zoom());
    result.open();
    ExpectCentred(result, screen, "the screen's");
    result.accept();

    Window().close();
    ASSERT_TRUE(RunUntil([this] { return OpenBox() != nullptr; }, 2000));
    ExpectCentred(*OpenBox(), main, "the main window's");
    OpenBox()->reject();
}

}  // namespace
