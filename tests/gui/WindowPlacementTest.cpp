#include "ProgramFixture.h"

#include <QScreen>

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
