#include "AboutDialog.h"
#include "BoardWidget.h"
#include "CellGeometry.h"
#include "ChoiceGroup.h"
#include "DialogFonts.h"
#include "ProgramFixture.h"
#include "ResultDialog.h"
#include "RulesDialog.h"
#include "WindowZoom.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <array>
#include <cmath>
#include <iostream>

namespace {

using Zoom = ProgramTest;
using ScreenFit = ProgramTest;

// The tests' offscreen screen is full HD (see CMakeLists.txt); the
// screen-fit script runs these cases again on a real X screen.
bool RoomFor(int percent, TMainWindow& window) {
    return FittingZoom(percent, window.size(), ClientRoom(window)).Percent() == percent;
}

// Every control of the window with its design rectangle on the size-5 board.
std::vector<std::pair<QWidget*, QRect>> DesignControls(TMainWindow& window) {
    return {{window.StartButton(), {627, 216, 32, 32}},    {window.FlagButton(csBlue), {8, 8, 60, 66}},
            {window.FlagButton(csRed), {610, 8, 60, 66}},  {window.ExitButton(), {627, 425, 32, 32}},
            {window.CountLabel(csBlue), {17, 80, 41, 30}}, {window.CountLabel(csRed), {620, 80, 39, 30}},
            {window.SoundButton(), {134, 428, 32, 32}},    {window.SizeGroup(), {453, 419, 141, 41}},
            {window.PlayerGroup(csBlue), {80, 8, 65, 73}}, {window.PlayerGroup(csRed), {536, 8, 65, 73}},
            {window.RulesButton(), {24, 424, 32, 32}},     {window.AboutButton(), {24, 232, 32, 32}}};
}

void ExpectScaled(const QRect& actual, const QRect& design, double factor, const char* what) {
    const auto near = [&](int got, int want) { return std::abs(got - want * factor) <= 1.0; };
    EXPECT_TRUE(near(actual.x(), design.x()) && near(actual.y(), design.y()) && near(actual.width(), design.width()) &&
                near(actual.height(), design.height()))
        << what << ": " << actual.x() << "," << actual.y() << " " << actual.width() << "x" << actual.height();
}

QRect InWindow(TMainWindow& window, TCellAddr cell) {
    const QRect rect = window.Board().CellRect(cell);
    return {window.Board().mapTo(&window, rect.topLeft()), rect.size()};
}

TEST_F(Zoom, EveryControlAndCellIsTheDesignTimesTheZoom) {
    if (!RoomFor(150, Window())) GTEST_SKIP() << "the screen cannot hold 150 %";
    for (int percent : {150, 50}) {
        Window().ZoomTo(percent);
        ASSERT_EQ(Window().Zoom().Percent(), percent);
        const double factor = percent / 100.0;
        ExpectScaled(QRect(QPoint(), Window().size()), {0, 0, 674, 477}, factor, "window");
        for (const auto& [control, design] : DesignControls(Window()))
            ExpectScaled(control->geometry(), design, factor, qPrintable(control->accessibleName()));
        ExpectScaled(InWindow(Window(), {4, 0}), {85 + 4 * 55, 20, 73, 48}, factor, "middle column's top cell");
        ExpectScaled(InWindow(Window(), {0, 0}), {85, 116, 73, 48}, factor, "first column's top cell");
        EXPECT_EQ(Window().CountLabel(csRed)->font().pixelSize(), std::lround(21 * factor));
        // A zoom after the first one, too, keeps the window's font on the round buttons.
        EXPECT_EQ(Window().PlayerGroup(csBlue)->Item(1)->font().pixelSize(), Window().Zoom()(11));
    }
}

// Strict bounds: the first pixel past the zoomed edge of the hit box misses.
TEST_F(Zoom, APressHitsTheCellInsideTheZoomedHitBoxOnly) {
    if (!RoomFor(150, Window())) GTEST_SKIP() << "the screen cannot hold 150 %";
    for (int percent : {150, 50}) {
        Window().ZoomTo(percent);
        const TZoom zoom = Window().Zoom();
        for (TCellAddr cell : {TCellAddr{4, 4}, TCellAddr{0, 0}, TCellAddr{8, 4}}) {
            const QRect rect = Window().Board().CellRect(cell);
            EXPECT_EQ(Window().Board().CellAt(rect.center()), cell) << percent;
            const int middleY = rect.top() + zoom(24);
            const int middleX = rect.left() + zoom(36);
            EXPECT_EQ(Window().Board().CellAt({rect.left() + zoom(kCellPixels.HitLeft) + 1, middleY}), cell);
            EXPECT_EQ(Window().Board().CellAt({rect.left() + zoom(kCellPixels.HitLeft), middleY}), std::nullopt);
            EXPECT_EQ(Window().Board().CellAt({rect.left() + zoom(kCellPixels.HitRight), middleY}), std::nullopt);
            EXPECT_EQ(Window().Board().CellAt({middleX, rect.top() + zoom(kCellPixels.HitTop)}), std::nullopt);
            EXPECT_EQ(Window().Board().CellAt({middleX, rect.top() + zoom(kCellPixels.HitBottom)}), std::nullopt);
        }
        PressCell(4, 4);
        EXPECT_EQ(Game().At({4, 4}), csBlue) << "a click at the zoomed middle edits the cell";
        PressCell(4, 4, Qt::RightButton);
    }
}

// The keys step by 25 %, stop at the ends and at what the screen holds, and
// Ctrl+0 gives the design's geometry back exactly.
TEST_F(Zoom, TheKeysStepTheZoomAndCtrlZeroRestoresTheDesign) {
    if (!RoomFor(150, Window())) GTEST_SKIP() << "the screen cannot hold 150 %";
    // Shortcuts reach the active window only, which a window manager makes it.
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window(), 20000));
    const QRect exitAtDesign = Window().ExitButton()->geometry();
    QTest::keyClick(&Window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Window().Zoom().Percent(), 125);
    QTest::keyClick(&Window(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Window().Zoom().Percent(), 150);
    QTest::keyClick(&Window(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Window().Zoom(), TZoom());
    EXPECT_EQ(Window().size(), QSize(674, 477));
    EXPECT_EQ(Window().ExitButton()->geometry(), exitAtDesign);
    EXPECT_EQ(Window().Board().CellRect({4, 0}).size(), QSize(73, 48));
    for (int press = 0; press < 4; ++press) QTest::keyClick(&Window(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Window().Zoom().Percent(), TZoom::kSmallest);
    for (int press = 0; press < 12; ++press) QTest::keyClick(&Window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_LE(Window().Zoom().Percent(), TZoom::kLargest);
    const QSize room = ClientRoom(Window());
    EXPECT_LE(Window().width(), room.width());
    EXPECT_LE(Window().height(), room.height());
}

TEST(ZoomSteps, TheLargestStepThatFitsUpToTheWantedOne) {
    const struct {
        int wanted;
        QSize room;
        int expected;
    } cases[] = {
        {100, {800, 600}, 100},   {100, {640, 480}, 75},    {100, {506, 358}, 75},
        {100, {505, 358}, 50},    {300, {1920, 1080}, 225}, {40, {1920, 1080}, 50},
        {310, {4000, 4000}, 300}, {130, {1920, 1080}, 125}, {100, {100, 100}, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FittingZoom(c.wanted, {674, 477}, c.room).Percent(), c.expected)
            << c.wanted << " in " << c.room.width() << "x" << c.room.height();
}

// The zoomed window, brought back to the design's size, looks as the design:
// every picture, text and frame in its place, within a little smoothing at
// their edges. A picture missing or out of place shows in hundreds of pixels.
TEST_F(Zoom, AZoomedWindowLooksLikeTheDesign) {
    if (!RoomFor(150, Window())) GTEST_SKIP() << "the screen cannot hold 150 %";
    const QImage design = Window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    Window().ZoomTo(150);
    const QImage zoomed = Window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage back = zoomed.scaled(design.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Compared in 4 x 4 blocks, where an edge a pixel off hardly moves the mean.
    constexpr int kBlock = 4;
    const auto mean = [](const QImage& image, int left, int top) {
        int red = 0, green = 0, blue = 0;
        for (int y = top; y < top + kBlock; ++y)
            for (int x = left; x < left + kBlock; ++x) {
                red += qRed(image.pixel(x, y));
                green += qGreen(image.pixel(x, y));
                blue += qBlue(image.pixel(x, y));
            }
        return std::array<int, 3>{red / (kBlock * kBlock), green / (kBlock * kBlock), blue / (kBlock * kBlock)};
    };
    int differing = 0;
    int blocks = 0;
    for (int y = 0; y + kBlock <= design.height(); y += kBlock)
        for (int x = 0; x + kBlock <= design.width(); x += kBlock, ++blocks) {
            const auto a = mean(design, x, y);
            const auto b = mean(back, x, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 3 * 40) ++differing;
        }
    const QString saved = QDir::temp().filePath(QStringLiteral("zolvex-zoom-%1.png"));
    const int allowed = blocks / 500;
    if (differing >= allowed) {
        design.save(saved.arg(QStringLiteral("100")));
        back.save(saved.arg(QStringLiteral("150-back")));
    }
    std::cout << differing << " of " << blocks << " blocks differ\n";
    EXPECT_LT(differing, allowed) << "pictures in " << qPrintable(saved);
}

TEST_F(Zoom, TheDialogsOpenAtTheWindowsZoom) {
    Window().ZoomTo(50);
    const TZoom zoom = Window().Zoom();
    TRulesDialog rules(&Window(), zoom);
    TAboutDialog about(&Window(), zoom);
    TResultDialog result(TGameResult::Draw, 18, 18, &Window(), zoom);
    EXPECT_EQ(rules.size(), zoom(QSize(409, 303)));
    EXPECT_EQ(about.size(), zoom(QSize(431, 257)));
    EXPECT_EQ(result.size(), zoom(QSize(313, 199)));
    EXPECT_EQ(result.findChild<QPushButton*>()->geometry(), zoom(QRect(119, 164, 75, 25)));
    EXPECT_EQ(rules.font().pixelSize(), zoom(11));
    for (const QLabel* ball : result.findChildren<QLabel*>()) {
        if (ball->pixmap().isNull()) continue;
        EXPECT_EQ(ball->pixmap().deviceIndependentSize().toSize(), zoom(QSize(40, 41)));
    }
    Click(Window().RulesButton());
    ASSERT_TRUE(RunUntil([this] { return Open<TRulesDialog>() != nullptr; }, 5000));
    EXPECT_EQ(Open<TRulesDialog>()->size(), zoom(QSize(409, 303)));
    Open<TRulesDialog>()->accept();
}

// The exit question at 200 %: the window's face and size, a dialog with its
// title bar, modal over the window (a window-modal QMessageBox is a sheet,
// which has none).
TEST_F(Zoom, TheQuestionsAreDialogsAtTheWindowsZoom) {
    ASSERT_TRUE(RoomFor(200, Window())) << "the test screen is configured to hold 200 %";
    Window().close();
    QMessageBox* atDesign = OpenBox();
    ASSERT_TRUE(atDesign);
    const QSize designSize = atDesign->size();
    EXPECT_EQ(atDesign->windowType(), Qt::Dialog);
    EXPECT_TRUE(atDesign->isModal());
    EXPECT_EQ(atDesign->parentWidget(), &Window());
    atDesign->reject();
    // Gone, so that the window asks again.
    ASSERT_TRUE(RunUntil([this] { return Window().findChildren<QMessageBox*>().isEmpty(); }, 2000));

    Window().ZoomTo(200);
    Window().close();
    QMessageBox* zoomed = OpenBox();
    ASSERT_TRUE(zoomed);
    EXPECT_EQ(zoomed->windowType(), Qt::Dialog);
    EXPECT_EQ(zoomed->font().pixelSize(), Window().Zoom()(11));
    // Not twice: the style's least button width stays.
    EXPECT_GE(zoomed->width(), designSize.width() * 4 / 3) << zoomed->width() << " against " << designSize.width();
    EXPECT_GE(zoomed->height(), designSize.height() * 4 / 3) << zoomed->height() << " against " << designSize.height();
    zoomed->reject();
}

// Every round button's circle, where the style draws it, inside its row and
// its group at every zoom step, the groups placed and lettered as the
// window has them. The screen-fit and round-buttons tests run this again
// at other scale factors.
TEST(RoundButtons, EveryCircleIsWholeAtEveryZoom) {
    const struct {
        const char* Name;
        QString Title;
        QStringList Items;
        Qt::Orientation Orientation;
        QRect Design;
    } groups[] = {
        {"players", QString(), {"Чел.", "ИИ 1", "ИИ 2", "ИИ 3"}, Qt::Vertical, {80, 8, 65, 73}},
        {"sizes", QStringLiteral(" Размер доски "), {"4", "5", "6"}, Qt::Horizontal, {453, 419, 141, 41}},
    };
    for (int percent = TZoom::kSmallest; percent <= TZoom::kLargest; percent += TZoom::kStep) {
        const TZoom zoom(percent);
        for (const auto& design : groups) {
            QWidget window;
            window.setFont(DialogFont(zoom(11)));
            TChoiceGroup group(design.Title, design.Items, design.Orientation, &window);
            group.SetZoom(zoom);
            group.setGeometry(zoom(design.Design));
            window.resize(zoom(QSize(674, 477)));
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            for (int item = 0; item < group.ItemCount(); ++item) {
                const QAbstractButton* button = group.Item(item);
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect circle = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
                const QRect inGroup(button->mapTo(&group, circle.topLeft()), circle.size());
                EXPECT_TRUE(button->rect().contains(circle) && group.rect().contains(inGroup))
                    << design.Name << " at " << percent << " %, item " << item << ": a circle of " << circle.width()
                    << "x" << circle.height() << " at " << inGroup.x() << "," << inGroup.y() << " in a row of "
                    << button->width() << "x" << button->height() << " at " << button->x() << "," << button->y();
            }
        }
    }
}

// On a small screen or at a large scale factor the window opens at the
// largest step that fits and keeps to it as the board grows; the whole frame,
// title bar included, stays on the screen, and a game plays by mouse there.
TEST_F(ScreenFit, TheWholeFrameStaysOnTheScreenAndAGamePlaysByMouse) {
    const bool framed = QGuiApplication::platformName() == QLatin1String("xcb");
    // The frame as the platform has it now: the widget's copy is read again
    // only at its next move or resize, and the window manager may tell the
    // frame after the window's first one.
    const auto frame = [this] { return Window().windowHandle()->frameGeometry(); };
    const auto frameKnown = [&] { return frame() != Window().windowHandle()->geometry(); };
    if (framed) {
        ASSERT_TRUE(RunUntil(frameKnown, 20000)) << "no frame from the window manager";
    }
    const QRect area = Window().screen()->availableGeometry();
    for (int size : {5, 6, 4}) {
        if (size != Game().Size()) ChooseItem(Window().SizeGroup(), size - 4);
        Wait(framed ? 300 : 0);  // the window manager moves the frame after the resize
        EXPECT_TRUE(area.contains(frame())) << "size " << size << " at " << Window().Zoom().Percent() << " %";
        std::cout << "size " << size << ": " << Window().Zoom().Percent() << " %, frame " << frame().width() << "x"
                  << frame().height() << " at " << frame().x() << "," << frame().y() << " on " << area.width() << "x"
                  << area.height() << "\n";
    }
    Click(Window().SoundButton());
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    ASSERT_FALSE(Game().InSetup());
    ASSERT_TRUE(PlayPersonMovesByClicks());
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    EXPECT_EQ(ResultTitles.size(), 1u);
}

}  // namespace
