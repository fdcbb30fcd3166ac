#include "ProgramFixture.h"

#include "Screen.h"
#include "TestBoards.h"

#include <QMouseEvent>
#include <QTest>

using namespace platform;

namespace {

using MainWindow = ProgramTest;

TEST_F(MainWindow, StartsInSetupModeAsDesigned) {
    EXPECT_EQ(Form().width(), 674);
    EXPECT_EQ(Form().height(), 477);
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Zolvex: Настройка игры"));
    EXPECT_TRUE(Form().Start->isVisible());
    EXPECT_FALSE(Form().Stop->isVisible());
    EXPECT_TRUE(Form().RedFlagH->isVisible());
    EXPECT_TRUE(Form().BlueFlag->isVisible());
    EXPECT_FALSE(Form().RedFlag->isVisible());
    EXPECT_FALSE(Form().BlueFlagH->isVisible());
    EXPECT_TRUE(Form().SoundOn->isVisible());
    EXPECT_EQ(Form().RedQuan->text(), QStringLiteral("3"));
    EXPECT_EQ(Form().BlueQuan->text(), QStringLiteral("3"));
    EXPECT_EQ(Form().DoskaSize->ItemIndex(), 1);
    EXPECT_EQ(Form().Exit->geometry(), QRect(627, 425, 32, 32));
    EXPECT_EQ(Form().RedIE->geometry(), QRect(536, 8, 65, 73));
    EXPECT_EQ(Form().Start->toolTip(), QStringLiteral("Поехали..."));
    EXPECT_TRUE(program->RedF.isHidden());
}

TEST_F(MainWindow, PressesEditTheLayout) {
    PressCell(4, 4);
    EXPECT_EQ(Board().Cells[4][4].State, csBlue);
    PressCell(4, 4);
    EXPECT_EQ(Board().Cells[4][4].State, csRed);
    EXPECT_EQ(Form().RedQuan->text(), QStringLiteral("4"));
    PressCell(4, 4, Qt::RightButton);
    EXPECT_EQ(Board().Cells[4][4].State, csEmpty);
    PressCell(4, 4, Qt::MiddleButton);
    EXPECT_EQ(Board().Cells[4][4].State, csBlocked);
    PressCell(4, 4);
    EXPECT_EQ(Board().Cells[4][4].State, csBlue);

    // Each press of a double click counts. The window system delivers the
    // second press both as a press and as a double click.
    const TCell& cell = Board().Cells[2][2];
    const QPointF at(MiddleOf(cell).X, MiddleOf(cell).Y);
    const QPointF global = Form().mapToGlobal(at);
    quint64 time = 100000;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
        if (type == QEvent::MouseButtonPress) ++time;
        event.setTimestamp(time);
        QCoreApplication::sendEvent(&Form(), &event);
    }
    EXPECT_EQ(cell.State, csRed);
}

TEST_F(MainWindow, PressesOnTheStrictBoundsHitNothing) {
    const auto before = ColumnsOf(Board());
    const TCell& cell = Board().Cells[4][4];
    for (QPoint p : {QPoint(cell.X + 19, cell.Y + 24), QPoint(cell.X + 54, cell.Y + 24),
                     QPoint(cell.X + 36, cell.Y + 5), QPoint(cell.X + 36, cell.Y + 42)}) {
        QTest::mouseClick(&Form(), Qt::LeftButton, {}, p);
    }
    EXPECT_EQ(ColumnsOf(Board()), before);
}

TEST_F(MainWindow, StartRefusesALayoutWhereASideCannotMove) {
    for (auto [c, i] : {std::pair{0, 4}, {4, 0}, {8, 4}}) PressCell(c, i, Qt::RightButton);  // the blue balls
    Click(Form().Start);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Кто-то из Вас не сможет сделать ход!\nИзмените расположение шаров!"));
    EXPECT_EQ(Messages[0].Title, QStringLiteral("Внимание!"));
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
    EXPECT_TRUE(Form().SetupMode);
    EXPECT_TRUE(Form().Start->isVisible());
}

TEST_F(MainWindow, StartEntersGameMode) {
    Click(Form().Start);
    EXPECT_FALSE(Form().SetupMode);
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Zolvex"));
    EXPECT_TRUE(Form().Stop->isVisible());
    EXPECT_FALSE(Form().Start->isVisible());
    EXPECT_FALSE(Form().DoskaSize->isEnabled());
    EXPECT_FALSE(Form().BlueIE->isEnabled());
    EXPECT_FALSE(Form().RedIE->isEnabled());
    EXPECT_EQ(Form().CurrentCursor(), 10);
    EXPECT_EQ(Opened, std::vector<QString>{QStringLiteral("Start.wav")});

    PressCell(0, 0);
    PressCell(1, 1);
    EXPECT_EQ(Form().Turn, csBlue);
    EXPECT_EQ(Form().CurrentCursor(), 11);
    Click(Form().RedFlagH);  // flags do nothing during a game
    Click(Form().RedFlag);
    EXPECT_EQ(Form().Turn, csBlue);
}

TEST_F(MainWindow, FlagsChooseWhoMovesFirst) {
    Click(Form().BlueFlag);
    EXPECT_EQ(Form().Turn, csBlue);
    EXPECT_TRUE(Form().BlueFlagH->isVisible());
    EXPECT_TRUE(Form().RedFlag->isVisible());
    EXPECT_FALSE(Form().RedFlagH->isVisible());
    Click(Form().RedFlag);
    EXPECT_EQ(Form().Turn, csRed);
}

TEST_F(MainWindow, TwoPersonsPlayAWholeGame) {
    Form().SoundClick();
    PressCell(4, 4);  // a blue ball in the middle makes the layout differ from the default
    const auto layout = ColumnsOf(Board());
    Click(Form().Start);
    ASSERT_TRUE(PlayPersonMovesByClicks());
    EXPECT_TRUE(Form().SetupMode);
    ASSERT_EQ(ModalTitles.size(), 1u);
    EXPECT_TRUE(ModalTitles[0] == QStringLiteral("Победа") || ModalTitles[0] == QStringLiteral("Ничья!"));
    EXPECT_EQ(ColumnsOf(Board()), layout);
    EXPECT_EQ(LitCount(Board()), 0);
    EXPECT_TRUE(Form().Start->isVisible());
    EXPECT_EQ(Form().CurrentCursor(), Screen::crDefault);
    EXPECT_TRUE(Opened.empty()) << "sound was off";
}

TEST_F(MainWindow, SizeChangeResizesTheWindowAndMovesAnchoredControls) {
    PressCell(4, 4);
    ChooseItem(Form().DoskaSize, 2);
    EXPECT_EQ(Board().Size, 6);
    EXPECT_EQ(Form().width(), 674 + 110);
    EXPECT_EQ(Form().height(), 477 + 96);
    EXPECT_EQ(Form().RedQuan->text(), QStringLiteral("3"));
    EXPECT_EQ(Form().BlueQuan->text(), QStringLiteral("3"));
    EXPECT_EQ(Form().Exit->pos(), QPoint(627 + 110, 425 + 96));  // right and bottom
    EXPECT_EQ(Form().RedFlagH->pos(), QPoint(610 + 110, 8));     // top and right
    EXPECT_EQ(Form().Panel2->pos(), QPoint(24, 424 + 96));       // left and bottom
    EXPECT_EQ(Form().BlueIE->pos(), QPoint(80, 8));              // its centre's fraction: unmoved here
    EXPECT_EQ(Form().Start->x(), 627 + 110);                     // right; keeps its relative height
    EXPECT_EQ(Form().Start->y(), qRound(232.0 / 477 * 573 - 16));
    EXPECT_EQ(Form().Panel1->x(), qRound(150.5 / 674 * 784 - 16.5));  // bottom; keeps its relative place
    EXPECT_EQ(Form().Panel1->y(), 428 + 96);

    ChooseItem(Form().DoskaSize, 0);
    EXPECT_EQ(Board().Size, 4);
    EXPECT_EQ(Form().width(), 674 - 110);
    EXPECT_EQ(Form().height(), 477 - 96);
    EXPECT_EQ(Form().Exit->pos(), QPoint(627 - 110, 425 - 96));
    EXPECT_EQ(Board().Cells.size(), 7u);
    EXPECT_EQ(Board().RedCount, 3);
}

TEST_F(MainWindow, StopAnsweredNoChangesNothingAndYesReturnsToSetup) {
    Form().SoundClick();
    Click(Form().Start);
    PressCell(0, 0);  // a selection is pending
    Answer = [](const TMessage&) { return mrNo; };
    Click(Form().Stop);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Вы желаете закончить игру?"));
    EXPECT_EQ(Messages[0].Title, QStringLiteral("Конец игры?"));
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Question);
    EXPECT_FALSE(Form().SetupMode);
    EXPECT_TRUE(Board().Selected);

    Answer = [](const TMessage&) { return mrYes; };
    Click(Form().Stop);
    EXPECT_TRUE(Form().SetupMode);
    EXPECT_EQ(LitCount(Board()), 0);
    EXPECT_FALSE(Board().Selected);
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Zolvex: Настройка игры"));
}

TEST_F(MainWindow, ExitPictureAndCloseButtonAskTheSameQuestion) {
    Answer = [](const TMessage&) { return mrNo; };
    Click(Form().Exit);
    EXPECT_TRUE(Form().isVisible());
    Form().close();  // the system close button
    EXPECT_TRUE(Form().isVisible());
    ASSERT_EQ(Messages.size(), 2u);
    for (const TMessage& m : Messages) {
        EXPECT_EQ(m.Text, QStringLiteral("Желаете выйти?"));
        EXPECT_EQ(m.Title, QStringLiteral("Выход?"));
    }
    Answer = [](const TMessage&) { return mrYes; };
    Click(Form().Exit);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Form().Doska, nullptr);
}

TEST_F(MainWindow, RulesAndAboutOpenModally) {
    Click(Form().Ask);
    Click(Form().AboutBtn);
    EXPECT_EQ(ModalTitles, (std::vector<QString>{QStringLiteral("Правила"), QStringLiteral("О программе")}));
}

TEST_F(MainWindow, SoundPictureSwitchesSound) {
    Click(Form().SoundOn);
    EXPECT_FALSE(Form().SoundEnabled);
    EXPECT_TRUE(Form().SoundOff->isVisible());
    EXPECT_FALSE(Form().SoundOn->isVisible());
    Click(Form().SoundOff);
    EXPECT_TRUE(Form().SoundEnabled);
}

}  // namespace
