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
    ExpectOnScreen(Form(), "at start");
    for (int size : {6, 4, 6}) {
        ChooseItem(Form().DoskaSize, size - 4);
        ExpectOnScreen(Form(), size == 6 ? "at size 6" : "at size 4");
    }
}

}  // namespace
