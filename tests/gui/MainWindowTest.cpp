/*
 * Drives the real main window through synthetic mouse and key input and compares what it shows
 * with the game state behind it. Input goes in through the fixture's PressCell, Click and
 * ChooseItem; results are read back from Game(), Flow() and the window's controls. Steps that run
 * on timers need the event loop, so a test waits with RunUntil before it checks them. Questions
 * are handled in two steps, the click that raises the box and then Answer with a button's text.
 * gtest builds a new fixture object for each test, so none relies on the state another one left.
 */
#include "BoardSizes.h"
#include "BoardWidget.h"
#include "PictureButton.h"
#include "ProgramFixture.h"
#include "ResultDialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

using MainWindow = ProgramTest;

TEST_F(MainWindow, StartsInSetupModeAsDesigned) {
    EXPECT_EQ(Window().size(), QSize(674, 477));
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Zolvex: Настройка игры"));
    EXPECT_TRUE(Window().StartButton()->isVisible());
    EXPECT_FALSE(Window().StopButton()->isVisible());
    EXPECT_EQ(Window().FlagButton(csRed)->toolTip(), QStringLiteral("Красный игрок ходит первым"));
    EXPECT_EQ(Window().FlagButton(csBlue)->toolTip(), QStringLiteral("Синий игрок"));
    EXPECT_EQ(Window().SoundButton()->toolTip(), QStringLiteral("Звук включен"));
    EXPECT_EQ(Window().CountLabel(csRed)->text(), QStringLiteral("3"));
    EXPECT_EQ(Window().CountLabel(csBlue)->text(), QStringLiteral("3"));
    EXPECT_EQ(Window().SizeGroup()->Chosen(), 1);
    EXPECT_EQ(Window().ExitButton()->geometry(), QRect(627, 425, 32, 32));
    EXPECT_EQ(Window().PlayerGroup(csRed)->geometry(), QRect(536, 8, 65, 73));
    EXPECT_EQ(Window().StartButton()->toolTip(), QStringLiteral("Поехали..."));
    // CellRect is in the board's own coordinates, so mapTo turns it into the window's. Columns are
    // 55 apart, and column 0 starts 96 lower than the middle column 4, which is 24 for each column
    // between them.
    EXPECT_EQ(Window().Board().mapTo(&Window(), Window().Board().CellRect({4, 0}).topLeft()), QPoint(85 + 4 * 55, 20));
    EXPECT_EQ(Window().Board().mapTo(&Window(), Window().Board().CellRect({0, 0}).topLeft()), QPoint(85, 116));
}

TEST_F(MainWindow, PressesEditTheLayout) {
    // The rows are one sequence on the same cell, not separate cases: each press starts from the
    // state the row before left. So the second left press finds a blue ball and turns it red, and
    // the last one finds a blocked cell and turns it blue.
    const std::pair<Qt::MouseButton, TCellState> presses[] = {{Qt::LeftButton, csBlue},
                                                              {Qt::LeftButton, csRed},
                                                              {Qt::RightButton, csEmpty},
                                                              {Qt::MiddleButton, csBlocked},
                                                              {Qt::LeftButton, csBlue}};
    for (const auto& [button, after] : presses) {
        PressCell(4, 4, button);
        EXPECT_EQ(Game().At({4, 4}), after);
        if (after == csRed) {
            EXPECT_EQ(Window().CountLabel(csRed)->text(), QStringLiteral("4"));
        }
    }

    // Each press of a double click counts. The window system delivers the
    // second press both as a press and as a double click.
    QWidget& board = Window().Board();
    const QPointF at = CellMiddle({2, 2});
    const QPointF global = board.mapToGlobal(at);
    quint64 time = 100000;
    // Two presses arrive here as five events. Red is the result of two left presses in the table
    // above, blue and then red, so a double click that was lost or counted twice would show in the
    // final state.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        // The last button argument is the set still held after the event, hence none for a
        // release.
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
        // Time moves on with a press alone, so the second press and its double click share one
        // timestamp, 100002, while the first press has 100001.
        if (type == QEvent::MouseButtonPress) ++time;
        event.setTimestamp(time);
        // sendEvent delivers before it returns, which is why an event on the stack is enough.
        QCoreApplication::sendEvent(&board, &event);
    }
    EXPECT_EQ(Game().At({2, 2}), csRed);
}

TEST_F(MainWindow, PressesOnTheStrictBoundsHitNothing) {
    const auto before = ColumnsOf(Game());
    const QRect cell = Window().Board().CellRect({4, 4});
    // Each point lies on one bound, 19 or 54 across or 5 or 42 down, and about midway between the
    // other two, so a single bound decides it. Comparing the whole layout also catches a press
    // that lands in a neighbouring cell.
    for (QPoint p : {QPoint(cell.x() + 19, cell.y() + 24), QPoint(cell.x() + 54, cell.y() + 24),
                     QPoint(cell.x() + 36, cell.y() + 5), QPoint(cell.x() + 36, cell.y() + 42)})
        QTest::mouseClick(&Window().Board(), Qt::LeftButton, {}, p);
    EXPECT_EQ(ColumnsOf(Game()), before);
}

TEST_F(MainWindow, StartRefusesALayoutWhereASideCannotMove) {
    // A right press empties a cell. With these three gone blue has no ball left to move, which is
    // what Start has to refuse.
    for (auto [c, i] : {std::pair{0, 4}, {4, 0}, {8, 4}}) PressCell(c, i, Qt::RightButton);  // the blue balls
    Click(Window().StartButton());
    QMessageBox* box = OpenBox();
    // An assertion that ends the test, because the lines below go through the pointer.
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Кто-то из Вас не сможет сделать ход!\nИзмените расположение шаров!"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Внимание!"));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_TRUE(Answer(QStringLiteral("OK")));
    EXPECT_TRUE(Game().InSetup());
    EXPECT_TRUE(Window().StartButton()->isVisible());
}

TEST_F(MainWindow, StartEntersGameMode) {
    Click(Window().StartButton());
    EXPECT_FALSE(Game().InSetup());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Zolvex"));
    EXPECT_TRUE(Window().StopButton()->isVisible());
    EXPECT_FALSE(Window().StartButton()->isVisible());
    EXPECT_FALSE(Window().SizeGroup()->isEnabled());
    EXPECT_FALSE(Window().PlayerGroup(csRed)->isEnabled());
    EXPECT_FALSE(Window().PlayerGroup(csBlue)->isEnabled());
    EXPECT_EQ(Window().cursor().shape(), Qt::BitmapCursor);
    // QPixmap has no equality operator, so the cache key is kept to tell this cursor's image from
    // the one shown after the turn passes.
    const qint64 redArrow = Window().cursor().pixmap().cacheKey();
    // The whole list is compared, so a further sound at the start would fail as well.
    EXPECT_EQ(Sounds.Played, std::vector<TSound>{TSound::Start});

    PressCell(0, 0);
    PressCell(1, 1);
    // The presses select red's corner ball and move it. The steps that follow a move run in the
    // event loop, so the turn is read after the flow waits for a person again.
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().State() == TFlowState::PersonToMove; }));
    EXPECT_EQ(Game().Turn(), csBlue);
    EXPECT_NE(Window().cursor().pixmap().cacheKey(), redArrow) << "the blue arrow";
    Click(Window().FlagButton(csRed));  // flags do nothing during a game
    EXPECT_EQ(Game().Turn(), csBlue);
}

TEST_F(MainWindow, FlagsChooseWhoMovesFirst) {
    // Red goes first in a new window, so blue's flag is pressed first; red's flag is then a real
    // change back.
    Click(Window().FlagButton(csBlue));
    EXPECT_EQ(Game().Turn(), csBlue);
    EXPECT_EQ(Window().FlagButton(csBlue)->toolTip(), QStringLiteral("Синий игрок ходит первым"));
    EXPECT_EQ(Window().FlagButton(csRed)->toolTip(), QStringLiteral("Красный игрок"));
    Click(Window().FlagButton(csRed));
    EXPECT_EQ(Game().Turn(), csRed);
}

TEST_F(MainWindow, TwoPersonsPlayAWholeGame) {
    Click(Window().SoundButton());
    PressCell(4, 4);  // a blue ball in the middle makes the layout differ from the default
    const auto layout = ColumnsOf(Game());
    // This has to be in place before the game can end, since it closes a result dialog at the
    // moment it comes up.
    CloseResultsAsTheyCome();
    Click(Window().StartButton());
    ASSERT_TRUE(PlayPersonMovesByClicks());
    ASSERT_TRUE(RunUntil([this] { return Game().InSetup(); }));
    ASSERT_EQ(ResultTitles.size(), 1u);
    EXPECT_TRUE(ResultTitles[0] == QStringLiteral("Победа") || ResultTitles[0] == QStringLiteral("Ничья!"));
    EXPECT_EQ(ColumnsOf(Game()), layout);
    EXPECT_EQ(LitCount(Window()), 0);
    EXPECT_TRUE(Window().StartButton()->isVisible());
    EXPECT_EQ(Window().cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(Sounds.Played.empty()) << "sound was off";
}

TEST_F(MainWindow, TheSizeGroupOffersTheListedSizes) {
    // The loop takes its bound from the group but indexes kBoardSizes, so unequal counts must stop
    // the test before it reads past the end.
    ASSERT_EQ(Window().SizeGroup()->ItemCount(), static_cast<int>(kBoardSizes.size()));
    for (int k = 0; k < Window().SizeGroup()->ItemCount(); ++k) {
        const int size = kBoardSizes[static_cast<std::size_t>(k)];
        EXPECT_EQ(Window().SizeGroup()->ItemText(k), QString::number(size));
        ChooseItem(Window().SizeGroup(), k);
        EXPECT_EQ(Game().Size(), size);
    }
}

TEST_F(MainWindow, SizeChangeResizesTheWindowAndMovesAnchoredControls) {
    // The extra ball must not outlive the change of size: both counts below are 3 again.
    PressCell(4, 4);
    ChooseItem(Window().SizeGroup(), 2);
    EXPECT_EQ(Game().Size(), 6);
    // One size up adds two columns, 2 * 55 = 110, and two cells to the longest column, 2 * 48 =
    // 96.
    EXPECT_EQ(Window().size(), QSize(674 + 110, 477 + 96));
    EXPECT_EQ(Window().CountLabel(csRed)->text(), QStringLiteral("3"));
    EXPECT_EQ(Window().CountLabel(csBlue)->text(), QStringLiteral("3"));
    EXPECT_EQ(Window().ExitButton()->pos(), QPoint(627 + 110, 425 + 96));  // right and bottom
    EXPECT_EQ(Window().FlagButton(csRed)->pos(), QPoint(610 + 110, 8));    // top and right
    EXPECT_EQ(Window().RulesButton()->pos(), QPoint(24, 424 + 96));        // left and bottom
    EXPECT_EQ(Window().PlayerGroup(csBlue)->pos(), QPoint(80, 8));         // left and top
    EXPECT_EQ(Window().StartButton()->x(), 627 + 110);                     // right; keeps its relative height
    // The point 232 down a window 477 high keeps its share of the new height 573: 232 / 477 * 573
    // is 278.7, less 16 is 262.7, rounded to 263.
    EXPECT_EQ(Window().StartButton()->y(), qRound(232.0 / 477 * 573 - 16));
    EXPECT_EQ(Window().SoundButton()->x(), qRound(150.5 / 674 * 784 - 16.5));  // bottom; keeps its relative place
    EXPECT_EQ(Window().SoundButton()->y(), 428 + 96);

    // This goes from size 6 straight to 4, yet the expected places are still counted from the size
    // 5 window, so shifts must not add up over several changes.
    ChooseItem(Window().SizeGroup(), 0);
    EXPECT_EQ(Game().Size(), 4);
    EXPECT_EQ(Window().size(), QSize(674 - 110, 477 - 96));
    EXPECT_EQ(Window().ExitButton()->pos(), QPoint(627 - 110, 425 - 96));
    EXPECT_EQ(Game().Count(csRed), 3);
}

TEST_F(MainWindow, StopAnsweredNoChangesNothingAndYesReturnsToSetup) {
    Click(Window().SoundButton());
    Click(Window().StartButton());
    PressCell(0, 0);  // a selection is pending
    Click(Window().StopButton());
    QMessageBox* box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Вы желаете закончить игру?"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Конец игры?"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_TRUE(Answer(QStringLiteral("Нет")));
    EXPECT_FALSE(Game().InSetup());
    // The answer no must keep the half-made move too, not just the game.
    EXPECT_TRUE(Window().Flow().Selected());

    Click(Window().StopButton());
    EXPECT_TRUE(Answer(QStringLiteral("Да")));
    EXPECT_TRUE(Game().InSetup());
    EXPECT_EQ(LitCount(Window()), 0);
    EXPECT_FALSE(Window().Flow().Selected());
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Zolvex: Настройка игры"));
}

TEST_F(MainWindow, ExitButtonAndCloseButtonAskTheSameQuestion) {
    // Both ways are answered no, so the window is still there for the next round; the answer yes
    // comes last because it closes the window.
    for (const std::function<void()>& ask :
         std::vector<std::function<void()>>{[this] { Click(Window().ExitButton()); }, [this] { Window().close(); }}) {
        ask();
        QMessageBox* box = OpenBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), QStringLiteral("Желаете выйти?"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Выход?"));
        EXPECT_TRUE(Answer(QStringLiteral("Нет")));
        EXPECT_TRUE(Window().isVisible());
    }
    Click(Window().ExitButton());
    EXPECT_TRUE(Answer(QStringLiteral("Да")));
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(MainWindow, RulesAndAboutOpenWithoutWaitingAndEscClosesThem) {
    for (TPictureButton* button : {Window().RulesButton(), Window().AboutButton()}) {
        Click(button);
        // The dialog is looked up straight after the click, which works only if opening it does
        // not block.
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->windowTitle() == QStringLiteral("Правила") ||
                    dialog->windowTitle() == QStringLiteral("О программе"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(RunUntil([] { return QApplication::activeModalWidget() == nullptr; }, 2000));
    }
}

TEST_F(MainWindow, SoundButtonSwitchesSound) {
    Click(Window().SoundButton());
    EXPECT_FALSE(Window().Flow().SoundOn());
    EXPECT_EQ(Window().SoundButton()->toolTip(), QStringLiteral("Звук выключен"));
    Click(Window().SoundButton());
    EXPECT_TRUE(Window().Flow().SoundOn());
}

// However a result dialog was closed, the next game shows its own.
TEST_F(MainWindow, TheResultDialogClosesByEachMeansAndTheNextGameShowsItsOwn) {
    Click(Window().SoundButton());
    // CloseResultsAsTheyCome is left out of this test, as it would close the dialog before the
    // means under test could.
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> closings = {
        {"button", [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(), Qt::LeftButton); }},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"window close", [](QDialog& d) { d.close(); }},
    };
    for (const auto& [how, close] : closings) {
        Click(Window().StartButton());
        ASSERT_TRUE(PlayPersonMovesByClicks()) << how;
        TResultDialog* dialog = nullptr;
        // The condition stores the pointer as it polls, so once the wait succeeds it refers to the
        // dialog that is up now, not to one from an earlier round.
        ASSERT_TRUE(RunUntil([&] { return (dialog = Open<TResultDialog>()) != nullptr; }, 5000)) << how;
        close(*dialog);
        // The next round's click on Start needs setup mode, so each round waits for it here.
        EXPECT_TRUE(RunUntil([this] { return Game().InSetup(); }, 5000)) << how;
    }
}

}  // namespace
