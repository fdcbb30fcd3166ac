/*
 * Drives the main window with clicks, keys and accessible actions, and checks what Qt's
 * accessibility interface then tells a screen reader. The board appears as a list whose cells are
 * children numbered column by column, the picture controls as buttons, and each announcement as an
 * object of its own that the announcer hands out through Latest. The computer's moves and the
 * hints are waited for with RunUntil before anything is read. Cell addresses and child indexes
 * count from 0, while the spoken columns and cells count from 1.
 */
#include "Announcer.h"
#include "BoardWidget.h"
#include "PictureButton.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

class Accessibility : public ProgramTest {
protected:
    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(&Window().Board()); }
    // The number is the index in the board's order: at size 4 the columns have 4, 5, 6, 7, 6, 5
    // and 4 cells, so cell (3,0) is number 4 + 5 + 6 = 15.
    QString CellName(int number) { return Board()->child(number)->text(QAccessible::Name); }
    // A key as the keyboard gives it: to the widget that has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // With no focused widget the key goes to the window, since keyClick needs a widget to send
        // to.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &Window(), key, modifiers);
    }
    static void Press(QAccessibleInterface* object) {
        ASSERT_TRUE(object && object->actionInterface());
        object->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

// Size 4 with (1,0) knocked out and a blue ball put on (2,0); red's (0,0)
// is selected. Every cell in the board's order, column by column.
TEST_F(Accessibility, TheCellsOfASmallPositionReadInTheBoardsOrder) {
    // Items 0, 1 and 2 of the size group are the sizes 4, 5 and 6.
    ChooseItem(Window().SizeGroup(), 0);
    // In setup a right press empties a cell that holds a ball and knocks out an empty one; a left
    // press on an empty cell puts a blue ball there.
    PressCell(1, 0, Qt::RightButton);
    PressCell(2, 0);
    Click(Window().SoundButton());
    Click(Window().StartButton());
    PressCell(0, 0);
    // With (0,0) selected, the clone targets are the free cells next to it and the jump targets
    // the free cells two steps away. The knocked-out (1,0) leaves two clones of three, and the
    // blue ball on (2,0) leaves four jumps of five.
    const char* const names[] = {
        "столбец 1, клетка 1: красный шар, выбран",
        "столбец 1, клетка 2: пусто, можно клонировать сюда",
        "столбец 1, клетка 3: пусто, можно прыгнуть сюда",
        "столбец 1, клетка 4: синий шар",
        "столбец 2, клетка 1: выбит",
        "столбец 2, клетка 2: пусто, можно клонировать сюда",
        "столбец 2, клетка 3: пусто, можно прыгнуть сюда",
        "столбец 2, клетка 4: пусто",
        "столбец 2, клетка 5: пусто",
        "столбец 3, клетка 1: синий шар",
        "столбец 3, клетка 2: пусто, можно прыгнуть сюда",
        "столбец 3, клетка 3: пусто, можно прыгнуть сюда",
        "столбец 3, клетка 4: пусто",
        "столбец 3, клетка 5: пусто",
        "столбец 3, клетка 6: пусто",
        "столбец 4, клетка 1: синий шар",
        "столбец 4, клетка 2: пусто",
        "столбец 4, клетка 3: пусто",
        "столбец 4, клетка 4: пусто",
        "столбец 4, клетка 5: пусто",
        "столбец 4, клетка 6: пусто",
        "столбец 4, клетка 7: красный шар",
        "столбец 5, клетка 1: пусто",
        "столбец 5, клетка 2: пусто",
        "столбец 5, клетка 3: пусто",
        "столбец 5, клетка 4: пусто",
        "столбец 5, клетка 5: пусто",
        "столбец 5, клетка 6: пусто",
        "столбец 6, клетка 1: пусто",
        "столбец 6, клетка 2: пусто",
        "столбец 6, клетка 3: пусто",
        "столбец 6, клетка 4: пусто",
        "столбец 6, клетка 5: пусто",
        "столбец 7, клетка 1: красный шар",
        "столбец 7, клетка 2: пусто",
        "столбец 7, клетка 3: пусто",
        "столбец 7, клетка 4: синий шар",
    };
    QAccessibleInterface* board = Board();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->role(), QAccessible::List);
    // The count is 4 + 5 + 6 + 7 + 6 + 5 + 4 = 37; a mismatch stops the test here, before names
    // could be read past its end.
    ASSERT_EQ(board->childCount(), static_cast<int>(std::size(names)));
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* cell = board->child(i);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(names[i])) << "cell " << i;
        EXPECT_EQ(cell->role(), QAccessible::ListItem);
        EXPECT_EQ(cell->parent(), board);
        // Parent and index must lead back from the cell to its place, since a screen reader can
        // walk the tree both ways.
        EXPECT_EQ(board->indexOfChild(cell), i);
    }
    EXPECT_TRUE(board->child(0)->state().selected);
    EXPECT_FALSE(board->child(1)->state().selected);
}

// Selectable is a ball a click would select: red's own before the choice,
// only the chosen one after it.
TEST_F(Accessibility, OnlyABallAClickWouldSelectIsSelectable) {
    ChooseItem(Window().SizeGroup(), 0);
    PressCell(1, 0, Qt::RightButton);
    Click(Window().SoundButton());
    Click(Window().StartButton());
    const auto selectable = [this] {
        std::vector<int> cells;
        for (int i = 0; i < Board()->childCount(); ++i)
            if (Board()->child(i)->state().selectable) cells.push_back(i);
        return cells;
    };
    // Index 21 is (3,6), six cells down after the 15 cells of three columns, and 33 is (6,0),
    // after the 33 cells of six columns.
    EXPECT_EQ(selectable(), (std::vector<int>{0, 21, 33})) << "red's three balls, not the knocked-out cell";
    PressCell(0, 0);
    EXPECT_EQ(selectable(), std::vector<int>{0});
}

// The size changes the cells; those that stay are read anew.
TEST_F(Accessibility, TheCellsFollowTheBoardsSize) {
    EXPECT_EQ(Board()->childCount(), 61);
    EXPECT_EQ(CellName(60), QStringLiteral("столбец 9, клетка 5: синий шар"));
    // Growing first and shrinking afterwards covers both directions: cells are added up to index
    // 90, then those past 36 must be gone, so child(37) gives null.
    ChooseItem(Window().SizeGroup(), 2);
    EXPECT_EQ(Board()->childCount(), 91);
    EXPECT_EQ(CellName(90), QStringLiteral("столбец 11, клетка 6: синий шар"));
    ChooseItem(Window().SizeGroup(), 0);
    EXPECT_EQ(Board()->childCount(), 37);
    EXPECT_EQ(CellName(36), QStringLiteral("столбец 7, клетка 4: синий шар"));
    EXPECT_FALSE(Board()->child(37));
}

// A cell's place on the screen is its picture; the press action is a left click.
TEST_F(Accessibility, CellsHaveTheirPlaceAndAPressAction) {
    TBoardWidget& widget = Window().Board();
    QAccessibleInterface* cell = Board()->child(0);
    const QRect picture = widget.CellRect({0, 0});
    // Accessible rectangles are in screen coordinates, so the cell's picture is moved there from
    // the board's own coordinates.
    EXPECT_EQ(cell->rect(), QRect(widget.mapToGlobal(picture.topLeft()), picture.size()));
    EXPECT_EQ(Board()->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    Press(cell);
    EXPECT_EQ(Game().At({0, 0}), csBlue) << "a left press in setup turns the ball";
    Click(Window().StartButton());
    Press(Board()->child(0));
    EXPECT_EQ(Window().Flow().Selected(), std::nullopt) << "blue's ball, red to move";
    // The last column of size 5 has five cells, 56 to 60, so 60 - 4 is its first.
    Press(Board()->child(60 - 4));  // red's (8,0)
    EXPECT_EQ(Window().Flow().Selected(), (TCellAddr{8, 0}));
}

// The cursor is the focused cell while the board has the keyboard.
TEST_F(Accessibility, TheCursorIsTheFocusedCell) {
    ASSERT_EQ(QApplication::focusWidget(), &Window().Board());
    // Until the first arrow key there is no cursor, so the board has the keyboard but none of its
    // cells has the focus.
    EXPECT_EQ(Board()->focusChild(), nullptr);
    // The first arrow only brings the cursor up in the middle, at (4,4): the 5 + 6 + 7 + 8 cells
    // of the columns before it and the 4 above it make index 30.
    Key(Qt::Key_Right);
    QAccessibleInterface* middle = Board()->child(30);
    EXPECT_EQ(middle->text(QAccessible::Name), QStringLiteral("столбец 5, клетка 5: пусто"));
    EXPECT_EQ(Board()->focusChild(), middle);
    EXPECT_TRUE(middle->state().focused);
    Key(Qt::Key_Down);
    EXPECT_EQ(Board()->focusChild(), Board()->child(31));
    EXPECT_FALSE(middle->state().focused);
}

// The window is a frame; each picture control a button with a press action.
TEST_F(Accessibility, TheWindowIsAFrameAndItsPicturesAreButtons) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Window())->role(), QAccessible::Window);
    for (TPictureButton* button :
         {Window().StartButton(), Window().StopButton(), Window().ExitButton(), Window().SoundButton(),
          Window().RulesButton(), Window().AboutButton(), Window().FlagButton(csRed), Window().FlagButton(csBlue)}) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(control->role(), QAccessible::Button) << button->toolTip().toStdString();
        // In setup the tooltip doubles as the accessible name; during a game the names of the
        // flags part from it.
        EXPECT_EQ(control->text(QAccessible::Name), button->toolTip());
        EXPECT_TRUE(control->state().focusable);
        EXPECT_TRUE(control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // The action must do what a click does: the sound goes off, and then the game leaves setup.
    Press(QAccessible::queryAccessibleInterface(Window().SoundButton()));
    EXPECT_FALSE(Window().Flow().SoundOn());
    Press(QAccessible::queryAccessibleInterface(Window().StartButton()));
    EXPECT_FALSE(Game().InSetup());
}

// In a game the flags name the side to move and the one that waits; a
// computer side says its level.
TEST_F(Accessibility, TheFlagsNameTheTurnDuringAGame) {
    Click(Window().SoundButton());
    // Item 2 is the computer at level 2; red stays with a person, so the test itself makes red's
    // moves.
    ChooseItem(Window().PlayerGroup(csBlue), 2);
    Click(Window().StartButton());
    EXPECT_EQ(Window().FlagButton(csRed)->accessibleName(), QStringLiteral("Ходит красный"));
    EXPECT_EQ(Window().FlagButton(csBlue)->accessibleName(), QStringLiteral("Синий ждёт хода, ИИ 2"));
    // Selects red's ball, then clones it to the next cell; the turn passes to the computer, and
    // the names are read before its answer.
    PressCell(0, 0);
    PressCell(0, 1);
    EXPECT_EQ(Window().FlagButton(csRed)->accessibleName(), QStringLiteral("Красный ждёт хода"));
    EXPECT_EQ(Window().FlagButton(csBlue)->accessibleName(), QStringLiteral("Ходит синий, ИИ 2"));
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().TakesClicks(); }));
    EXPECT_EQ(Window().FlagButton(csRed)->accessibleName(), QStringLiteral("Ходит красный"));
    EXPECT_EQ(Window().FlagButton(csRed)->toolTip(), QStringLiteral("Красный игрок ходит первым")) << "as in setup";
    EXPECT_EQ(Window().FlagButton(csBlue)->toolTip(), QStringLiteral("Синий игрок"));
    // Stopping asks first; once that is confirmed, the game returns to setup and the flags to
    // their setup names.
    Click(Window().StopButton());
    ASSERT_TRUE(Answer(QStringLiteral("Да")));
    EXPECT_EQ(Window().FlagButton(csRed)->accessibleName(), QStringLiteral("Красный игрок ходит первым"));
    EXPECT_EQ(Window().FlagButton(csBlue)->accessibleName(), QStringLiteral("Синий игрок"));
}

// Each move, the hint and the end are told through the announcer.
TEST_F(Accessibility, MovesTheHintAndTheEndAreAnnounced) {
    // Latest is asked anew on every call, because each announcement is a separate object and an
    // interface obtained earlier stays with its old text.
    const auto latest = [this] { return QAccessible::queryAccessibleInterface(Window().Announcer()->Latest()); };
    Click(Window().SoundButton());
    ChooseItem(Window().PlayerGroup(csBlue), 1);
    EXPECT_EQ(latest()->role(), QAccessible::Notification);
    Click(Window().StartButton());
    Key(Qt::Key_H);
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().Hint().has_value(); }));
    EXPECT_TRUE(latest()->text(QAccessible::Name).startsWith(QStringLiteral("Подсказка: ")));
    PressCell(0, 0);
    PressCell(0, 1);
    QAccessibleInterface* yourMove = latest();
    const QString yourMoveText = QStringLiteral("Красный: клон 1,1 → 1,2");
    EXPECT_EQ(yourMove->text(QAccessible::Name), yourMoveText);
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().TakesClicks(); }));
    EXPECT_TRUE(latest()->text(QAccessible::Name).startsWith(QStringLiteral("Синий: "))) << "the computer's move";
    // A screen reader that comes late to the first one's event still reads its own text.
    EXPECT_EQ(yourMove->text(QAccessible::Name), yourMoveText);
    // Called ahead of the loop because the game can end in the middle of it.
    CloseResultsAsTheyCome();
    // The predicate also plays: whenever clicks are taken it makes red's first legal move, and it
    // returns true once the game has ended or is back in setup. A side that cannot move ends the
    // game, so a side that may click has a move to make.
    ASSERT_TRUE(RunUntil([this] {
        if (Window().Flow().TakesClicks()) {
            const auto move = FirstLegalMove(Game());
            PressCell(move->first.Col, move->first.Idx);
            PressCell(move->second.Col, move->second.Idx);
        }
        return GameIsOver() || Game().InSetup();
    }));
    // Looked for anywhere in the text, so that the last move may be told ahead of it.
    EXPECT_TRUE(latest()->text(QAccessible::Name).contains(QStringLiteral("Игра окончена: красные ")));
}

class Announcements : public Accessibility {
protected:
    // The announcement now; that each is shown to a screen reader the
    // screen-reader tests hear.
    std::string Said() {
        return QAccessible::queryAccessibleInterface(Window().Announcer()->Latest())
            ->text(QAccessible::Name)
            .toStdString();
    }
};

// One sentence for each step of a game and each change in setup, said once
// what it tells is on the board.
TEST_F(Announcements, EveryStepOfAGameAndOfSetupIsAnnounced) {
    Click(Window().SoundButton());
    EXPECT_EQ(Said(), "Звук выключен");
    ChooseItem(Window().PlayerGroup(csBlue), 1);
    EXPECT_EQ(Said(), "Синим играет ИИ 1");
    // Esc makes sure that the board has the keyboard before the digit and letter keys.
    Key(Qt::Key_Escape);
    Key(Qt::Key_4);
    EXPECT_EQ(Said(), "Размер доски 4");
    Key(Qt::Key_B);
    EXPECT_EQ(Said(), "Первым ходит синий");
    Key(Qt::Key_R);
    EXPECT_EQ(Said(), "Первым ходит красный");
    // Two right presses and two left ones take (0,0) through empty, knocked out and blue back to
    // red. The layout ends as it began, which the count below relies on: 37 cells less 6 balls
    // leaves 31 free.
    PressCell(0, 0, Qt::RightButton);
    EXPECT_EQ(Said(), "пусто");
    PressCell(0, 0, Qt::RightButton);
    EXPECT_EQ(Said(), "выбит");
    PressCell(0, 0);
    EXPECT_EQ(Said(), "синий шар");
    PressCell(0, 0);
    EXPECT_EQ(Said(), "красный шар");
    Key(Qt::Key_I);
    EXPECT_EQ(Said(), "Первым ходит красный. Красные 3, синие 3, свободно 31");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Said(), "Нечего отменять") << "a disabled command's key";
    Key(Qt::Key_H);
    EXPECT_EQ(Said(), "нельзя");
    // The same key starts a game from setup and, at the end of this test, asks to stop the one in
    // play.
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Said(), "Игра началась, ходит красный. Счёт 3:3. Ваш ход");

    PressCell(3, 0);
    EXPECT_EQ(Said(), "нельзя") << "blue's ball";
    PressCell(0, 0);
    // A corner ball has 3 neighbours and 5 cells two steps away, all of them free on the starting
    // layout.
    EXPECT_EQ(Said(), "Выбран: клон 3, прыжок 5");
    PressCell(0, 1);
    EXPECT_EQ(Said(), "Красный: клон 1,1 → 1,2");
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().TakesClicks(); }));
    // The computer's move is not spelled out here; its sentence is kept, and the undo and redo
    // sentences are built from it.
    const std::string answer = Said();
    EXPECT_EQ(answer.rfind("Синий: ", 0), 0u) << answer;
    ASSERT_TRUE(answer.ends_with(". Ваш ход")) << answer;
    // Runs from ". Счёт " to the end, the closing ". Ваш ход" included, so cutting it off the
    // answer leaves the move alone.
    const std::string score = answer.substr(answer.find(". Счёт "));
    Key(Qt::Key_I);
    EXPECT_EQ(Said().rfind("Ходит красный. Красные ", 0), 0u) << Said();

    Key(Qt::Key_H);
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().Hint().has_value(); }));
    EXPECT_EQ(Said().rfind("Подсказка: ", 0), 0u);

    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Said(), "Нечего повторять");
    Key(Qt::Key_Z, Qt::ControlModifier);
    const std::string moves = "Красный: клон 1,1 → 1,2; " + answer.substr(0, answer.size() - score.size());
    EXPECT_EQ(Said(), "Ходы отменены: " + moves + ". Счёт 3:3. Ваш ход") << "both moves, the first first";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Said(), "Ходы повторены: " + moves + score);
    Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Said(), "Масштаб 125 %");
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Said(), "Масштаб 100 %");
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Answer(QStringLiteral("Да")));
    EXPECT_EQ(Said(), "Игра остановлена");
}

// Tab goes round the controls from the board, a radio group's items as one
// stop; Enter presses a button; Esc brings the keyboard back to the board;
// a click leaves it there.
TEST_F(Accessibility, TabReachesEveryControlAndEscReturnsToTheBoard) {
    // Start comes first and Stop is left out: in setup Stop is hidden, and Tab passes over hidden
    // controls. The board closes the list, so eleven Tabs go once round and end where they began.
    const std::vector<QWidget*> order = {Window().StartButton(),
                                         Window().FlagButton(csBlue),
                                         Window().PlayerGroup(csBlue),
                                         Window().PlayerGroup(csRed),
                                         Window().FlagButton(csRed),
                                         Window().SizeGroup(),
                                         Window().SoundButton(),
                                         Window().RulesButton(),
                                         Window().AboutButton(),
                                         Window().ExitButton(),
                                         &Window().Board()};
    for (QWidget* next : order) {
        Key(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // In a radio group the focus is on one of the items, so the parent is compared with the
        // group.
        EXPECT_TRUE(focus == next || focus->parentWidget() == next)
            << next->accessibleName().toStdString() << ", not " << focus->accessibleName().toStdString();
    }
    Click(Window().SoundButton());
    EXPECT_EQ(QApplication::focusWidget(), &Window().Board()) << "a click takes no keyboard";
    // Six Tabs from the board reach the size group, the sixth entry of the order above; seven
    // reach the sound button.
    for (int k = 0; k < 6; ++k) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Window().SizeGroup()->Item(1)) << "the chosen size, 5";
    Key(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), Window().SizeGroup()->Item(2));
    EXPECT_EQ(Window().SizeGroup()->Chosen(), 2) << "the arrows choose";
    Key(Qt::Key_Left);
    EXPECT_EQ(Window().SizeGroup()->Chosen(), 1);
    Key(Qt::Key_Escape);
    for (int k = 0; k < 7; ++k) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Window().SoundButton());
    const bool before = Window().Flow().SoundOn();
    Key(Qt::Key_Return);
    EXPECT_NE(Window().Flow().SoundOn(), before);
    Key(Qt::Key_Space);
    EXPECT_EQ(Window().Flow().SoundOn(), before);
    Key(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), Window().SoundButton()) << "the arrows do not move between buttons";
    Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &Window().Board());
    // An arrow that brings up the cursor shows that the board really receives the keys.
    Key(Qt::Key_Right);
    EXPECT_TRUE(Window().Board().Cursor());
}

// Start and Stop hide once pressed: the keyboard goes back to the board,
// not on to the flag that follows them.
TEST_F(Accessibility, SpaceOnStartOrStopLeavesTheKeyboardOnTheBoard) {
    Click(Window().SoundButton());
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Window().StartButton());
    Key(Qt::Key_Space);
    ASSERT_FALSE(Game().InSetup());
    EXPECT_EQ(QApplication::focusWidget(), &Window().Board());
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Window().StopButton());
    Key(Qt::Key_Space);
    ASSERT_TRUE(Answer(QStringLiteral("Да")));
    ASSERT_TRUE(Game().InSetup());
    // Waited for, because the focus may come back only after the question has closed.
    EXPECT_TRUE(RunUntil([this] { return QApplication::focusWidget() == &Window().Board(); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName().toStdString() : "none");
}

// Stop cannot act once the game has ended: it shows its action greyed, and
// the keyboard it had goes to the board, not on to the next control.
TEST_F(Accessibility, StopHandsTheKeyboardToTheBoardWhenTheGameEnds) {
    Click(Window().SoundButton());
    ChooseItem(Window().SizeGroup(), 0);
    LayOut(kRedWinsByOneMove);
    Click(Window().StartButton());
    EXPECT_TRUE(Window().StopButton()->isEnabled());
    EXPECT_FALSE(Window().StartButton()->isEnabled()) << "hidden, and its action is off in a game";
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Window().StopButton());
    Window().PressCell({3, 2}, Qt::LeftButton);  // as the keys would, the keyboard staying on Stop
    Window().PressCell({3, 3}, Qt::LeftButton);
    ASSERT_EQ(Window().Flow().State(), TFlowState::WinnerBlinks);
    EXPECT_FALSE(Window().StopButton()->isEnabled());
    // Qt passes the focus on along the Tab order when the focused widget is disabled, so the board
    // has to be given it expressly.
    EXPECT_EQ(QApplication::focusWidget(), &Window().Board());
    EXPECT_TRUE(Window().FlagButton(csBlue)->isEnabled()) << "a flag stays a Tab stop in a game";
}

// A loaded file and a save are told.
TEST_F(Accessibility, OpeningAndSavingAreAnnounced) {
    const auto said = [this] { return Window().Announcer()->Latest()->Text(); };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.zolvex"));
    // Saved in setup, so the file holds a layout and opens as one; the save further down, made
    // after one move, replaces it with a game.
    ASSERT_TRUE(Window().SaveTo(path));
    EXPECT_EQ(said(), QStringLiteral("Сохранено: game.zolvex"));
    ASSERT_TRUE(Window().OpenFrom(path));
    EXPECT_EQ(said(), QStringLiteral("Открыта расстановка: размер доски 5, первым ходит красный"));
    Click(Window().SoundButton());
    Click(Window().StartButton());
    PressCell(0, 0);
    PressCell(0, 1);
    ASSERT_TRUE(Window().SaveTo(path));
    Click(Window().StopButton());
    ASSERT_TRUE(Answer(QStringLiteral("Да")));
    ASSERT_TRUE(Window().OpenFrom(path));
    // Red's one clone makes the score 4:3 and leaves blue to play move 2.
    EXPECT_EQ(said(), QStringLiteral("Открыта игра: ход 2, ходит синий, счёт 4:3"));
}

}  // namespace
