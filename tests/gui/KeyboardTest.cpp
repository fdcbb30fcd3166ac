/*
 * Plays and edits the game by keys and checks that they do what the mouse does. The Keyboard
 * fixture walks the board's cursor by arrows, presses cells and makes whole moves; its snapshots
 * of what a player sees are compared by the undo and hint tests. Shortcuts runs a table of keys,
 * each against a click on its control in a fresh window, and compares a text trace of the two.
 * ContextMenu opens the window's menu and reads its items. Computer turns, blinks and hints need
 * the event loop, so those tests wait for a state before they check it.
 */
#include "ArrowPath.h"
#include "BoardWidget.h"
#include "CaseName.h"
#include "CursorSteps.h"
#include "PictureButton.h"
#include "ProgramFixture.h"
#include "ResultDialog.h"
#include "WindowActions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string_view>

namespace {

// Counts the events of one type that reach a widget.
class TEventCounter : public QObject {
public:
    // The widget must outlive the counter, whose destructor takes the filter off it, and so must
    // count, which is held by reference.
    TEventCounter(QWidget& widget, QEvent::Type type, int& count) : widget_(widget), type_(type), count_(count) {
        widget_.installEventFilter(this);
    }
    ~TEventCounter() override { widget_.removeEventFilter(this); }
    // False lets each event go on to the widget, so counting changes nothing in what it does.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count_;
        return false;
    }

private:
    QWidget& widget_;
    QEvent::Type type_;
    int& count_;
};

Qt::Key KeyOf(TArrow arrow) {
    switch (arrow) {
    case TArrow::Up: return Qt::Key_Up;
    case TArrow::Down: return Qt::Key_Down;
    case TArrow::Left: return Qt::Key_Left;
    case TArrow::Right: return Qt::Key_Right;
    }
    return Qt::Key_unknown;
}

// The keys' tests hear nothing: with sound off a move is made at once.
class Keyboard : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The button is a toggle and a new window starts with sound on, so it takes exactly one
        // click for each window; that is why tests here open another window by Reopen and not by
        // OpenWindow.
        Click(Window().SoundButton());
    }
    void Reopen(TFlowTimes times) {
        OpenWindow(times);
        Click(Window().SoundButton());
    }
    // A key as the window system delivers it: to the control that has the
    // keyboard, else to the window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Window().focusWidget() ? Window().focusWidget() : &Window();
        QTest::keyClick(target, key, modifiers);
    }
    std::optional<TCellAddr> Cursor() { return Window().Board().Cursor(); }
    // Shows the cursor if need be and walks it to the cell by arrows. A
    // step up and back down, or down and up at the top, gives the cursor
    // its cell's own height for the sideways steps.
    void CursorTo(TCellAddr cell) {
        // The first arrow shows the cursor without taking a step, so the path below is worked out
        // from wherever the cursor then stands.
        if (!Cursor()) Key(Qt::Key_Up);
        ASSERT_TRUE(Cursor());
        const bool top = Cursor()->Idx == 0;
        Key(top ? Qt::Key_Down : Qt::Key_Up);
        Key(top ? Qt::Key_Up : Qt::Key_Down);
        for (TArrow arrow : ArrowPath(TGeometry::For(Game().Size()), *Cursor(), cell)) Key(KeyOf(arrow));
        ASSERT_EQ(Cursor(), cell);
    }
    void PressByKeys(TCellAddr cell, Qt::Key key = Qt::Key_Space) {
        CursorTo(cell);
        Key(key);
    }
    // As PlayPersonMovesByClicks, by arrows, Space and Enter.
    bool PlayPersonMovesByKeys() {
        // Plays for as long as a person is to move. True means that the board no longer takes a
        // person's moves, false that a person had no legal move or that the first press selected
        // nothing.
        while (!Game().InSetup() && Window().Flow().TakesClicks()) {
            const auto move = FirstLegalMove(Game());
            if (!move) return false;
            PressByKeys(move->first);
            if (!Window().Flow().Selected()) return false;
            PressByKeys(move->second, Qt::Key_Return);
        }
        return true;
    }
    void SetPlayers(int red, int blue) {
        ChooseItem(Window().PlayerGroup(csRed), red);
        ChooseItem(Window().PlayerGroup(csBlue), blue);
        Key(Qt::Key_Escape);  // the keyboard back to the board
    }
    // Red, a person, against the greedy player; Ctrl+N starts.
    void StartAgainstTheGreedyPlayer() {
        SetPlayers(0, 1);
        Key(Qt::Key_N, Qt::ControlModifier);
    }
    void RedClonesOutOfItsCorner() {
        PressByKeys({0, 0});
        PressByKeys({1, 1});
    }
    bool WaitForAPerson() {
        return RunUntil([this] { return Game().InSetup() || Window().Flow().TakesClicks() || GameIsOver(); });
    }
    // Presses the result dialog's default button by Enter as soon as it is up.
    void AnswerResultsByEnter() {
        // The timer looks every millisecond, as the dialog comes up inside the event loop at a
        // time the test does not know. It belongs to the window, so it stops when that window
        // goes. The title is noted before the key, since the dialog may be gone after it.
        auto* timer = new QTimer(&Window());
        QObject::connect(timer, &QTimer::timeout, [this] {
            if (auto* dialog = Open<TResultDialog>()) {
                ResultTitles.push_back(dialog->windowTitle());
                QTest::keyClick(dialog, Qt::Key_Return);
            }
        });
        timer->start(1);
    }

    // What a player sees of the game.
    struct Seen {
        // The defaulted comparison covers each field, so a field added here counts in the tests
        // that compare whole snapshots, and Now() has to give its values in the order of the
        // fields.
        std::vector<std::string> columns;
        QString red, blue;
        TCellState turn;
        QString redFlag, blueFlag;
        int lit;
        std::optional<TCellAddr> selected;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen Now() {
        return {ColumnsOf(Game()),
                Window().CountLabel(csRed)->text(),
                Window().CountLabel(csBlue)->text(),
                Game().Turn(),
                Window().FlagButton(csRed)->toolTip(),
                Window().FlagButton(csBlue)->toolTip(),
                LitCount(Window()),
                Window().Flow().Selected()};
    }
};

TEST_F(Keyboard, TheCursorAppearsOnTheFirstArrowOverTheBoardAndAPressHidesIt) {
    EXPECT_FALSE(Cursor());
    const auto layout = ColumnsOf(Game());
    const QImage seenBefore = Window().grab().toImage();
    Key(Qt::Key_Right);
    ASSERT_TRUE(Cursor());
    EXPECT_EQ(*Cursor(), (TCellAddr{4, 4})) << "the first arrow only shows it, on the middle cell";
    const QRect middle = Window().Board().CellRect({4, 4});
    const QImage seen = Window().grab().toImage();
    // The four points are the middles of the cell's edges: 36 is half of 72 across, and 24 about
    // half of 47 down. The picture is of the whole window, so each point is mapped from the board
    // to it.
    for (QPoint onTheOutline : {QPoint(middle.x() + 36, middle.y()), QPoint(middle.x() + 36, middle.y() + 47),
                                QPoint(middle.x(), middle.y() + 24), QPoint(middle.x() + 72, middle.y() + 24)}) {
        const QColor band = seen.pixelColor(Window().Board().mapTo(&Window(), onTheOutline));
        EXPECT_GT(band.red(), 200) << "the orange band over the cell's outline";
        EXPECT_LT(band.blue(), 80);
    }

    // Column 5 lies half a cell lower than column 4, so (4,4) is as near to (5,3) as to (5,4); the
    // step takes the upper one.
    Key(Qt::Key_Right);
    EXPECT_EQ(*Cursor(), (TCellAddr{5, 3}));
    EXPECT_EQ(ColumnsOf(Game()), layout) << "the cursor changes no cell";

    QTest::mouseClick(&Window().Board(), Qt::LeftButton, {}, QPoint(middle.x() + 19, middle.y() + 24));  // between
    EXPECT_FALSE(Cursor());
    EXPECT_EQ(Window().grab().toImage(), seenBefore) << "a mouse player sees what was there";
}

TEST_F(Keyboard, EditsTheLayoutAsTheMouseButtonsDo) {
    PressByKeys({4, 4});
    EXPECT_EQ(Game().At({4, 4}), csBlue);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Game().At({4, 4}), csRed);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Game().At({4, 4}), csEmpty);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Game().At({4, 4}), csBlocked);
    EXPECT_EQ(Window().CountLabel(csRed)->text(), QStringLiteral("3"));
}

// Right then Left comes back where it was: the height of the last Up or
// Down is kept, where the nearer cell of each column drifted down.
TEST_F(Keyboard, LeftAndRightUndoEachOther) {
    // Column 4 has nine cells and column 5 eight, set half a cell lower. The kept height is 8, so
    // Right goes to the lowest cell, (5,7) at 7.5, and Left returns to 8.
    CursorTo({4, 8});
    Key(Qt::Key_Right);
    EXPECT_EQ(Cursor(), (TCellAddr{5, 7}));
    Key(Qt::Key_Left);
    EXPECT_EQ(Cursor(), (TCellAddr{4, 8}));
    Key(Qt::Key_Up);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Cursor(), (TCellAddr{6, 6})) << "level with (4,7)";
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(Cursor(), (TCellAddr{4, 7}));
}

// Size 5's corners: red's balls in the board's order are (0,0), (4,8), (8,0).
TEST_F(Keyboard, TheBallKeysGoRoundTheBallsOfTheSideToMove) {
    Click(Window().StartButton());
    // With no cursor yet PageDown goes to the first ball. PageUp from (0,0) wraps to the last,
    // (8,0), and N goes forward as PageDown does, from the last ball back to the first.
    const std::pair<Qt::Key, TCellAddr> steps[] = {
        {Qt::Key_PageDown, {0, 0}}, {Qt::Key_PageDown, {4, 8}}, {Qt::Key_PageUp, {0, 0}},
        {Qt::Key_PageUp, {8, 0}},   {Qt::Key_N, {0, 0}},        {Qt::Key_N, {4, 8}},
    };
    for (const auto& [key, cell] : steps) {
        Key(key);
        EXPECT_EQ(Cursor(), cell);
    }
    Key(Qt::Key_Tab);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Window().focusWidget(), &Window().Board()) << "from a control, back to the board";
    EXPECT_EQ(Cursor(), (TCellAddr{8, 0}));
}

TEST_F(Keyboard, StartsOnTheSelectedBall) {
    Key(Qt::Key_N, Qt::ControlModifier);
    PressCell(0, 0);  // the mouse selects a ball and hides the cursor
    ASSERT_TRUE(Window().Flow().Selected());
    Key(Qt::Key_Down);
    EXPECT_EQ(Cursor(), (TCellAddr{0, 0}));
    // Esc undoes one thing at a time: the selection first, with the cursor left in place, then the
    // cursor.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Window().Flow().Selected()) << "Esc drops the selection";
    EXPECT_TRUE(Cursor());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Cursor());
}

// Everything by keys: the edits, the players (Tab into a radio group,
// arrows there), Start, the moves and the result dialog's button.
TEST_F(Keyboard, AWholeGameAgainstTheGreedyPlayer) {
    AnswerResultsByEnter();
    Key(Qt::Key_4);
    ASSERT_EQ(Game().Size(), 4);
    PressByKeys({3, 3});
    PressByKeys({3, 3});
    Key(Qt::Key_Delete);
    Key(Qt::Key_Backspace);  // a knocked-out middle
    ASSERT_EQ(Game().At({3, 3}), csBlocked);
    const auto layout = ColumnsOf(Game());

    // A radio button has the focus, not its group, so its parent is compared. Four Tabs are the
    // limit, so a group that cannot be reached fails the checks below instead of looping for ever.
    for (int tabs = 0; tabs < 4 && !(Window().focusWidget() &&
                                     Window().focusWidget()->parentWidget() == Window().PlayerGroup(csBlue));
         ++tabs)
        Key(Qt::Key_Tab);
    ASSERT_TRUE(Window().focusWidget());
    ASSERT_EQ(Window().focusWidget()->parentWidget(), Window().PlayerGroup(csBlue)) << "Tab reaches who plays blue";
    Key(Qt::Key_Down);
    ASSERT_EQ(Window().PlayerGroup(csBlue)->Chosen(), 1);
    ASSERT_EQ(Game().Player(csBlue), TPlayerKind::Greedy);
    Key(Qt::Key_Escape);

    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_FALSE(Game().InSetup());
    int turns = 0;
    while (!Game().InSetup()) {
        // A bound on the rounds, so a game that does not end fails instead of hanging.
        ASSERT_LT(++turns, 200);
        ASSERT_TRUE(PlayPersonMovesByKeys());
        ASSERT_TRUE(RunUntil([this] { return Game().InSetup() || Window().Flow().TakesClicks(); }));
    }
    ASSERT_EQ(ResultTitles.size(), 1u);
    // The person plays the first legal move found each time, so the test asks for a proper end and
    // not for a given winner.
    EXPECT_TRUE(ResultTitles[0] == QStringLiteral("Победа") || ResultTitles[0] == QStringLiteral("Ничья!"));
    EXPECT_FALSE(Open<TResultDialog>());
    EXPECT_EQ(ColumnsOf(Game()), layout);
    EXPECT_FALSE(Cursor()) << "the end of a game hides the cursor";
    EXPECT_GT(turns, 3);
}

TEST_F(Keyboard, UndoAndRedoAgainstAComputer) {
    StartAgainstTheGreedyPlayer();
    const Seen start = Now();
    RedClonesOutOfItsCorner();
    // Taken while the computer has yet to answer; the check that answered differs from it makes
    // sure of that.
    const Seen moved = Now();
    ASSERT_TRUE(WaitForAPerson());
    const Seen answered = Now();
    ASSERT_NE(answered, moved);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start) << "the computer's answer and the person's move";
    Wait(200);
    EXPECT_EQ(Now(), start) << "no computer turn is left";

    // Ctrl+Shift+Z and Ctrl+Y both redo, and one press brings back the person's move with the
    // computer's answer.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Now(), answered);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), answered);
    Wait(200);
    EXPECT_EQ(Now(), answered) << "a person is to move";
}

TEST_F(Keyboard, UndoDuringTheComputersBlink) {
    Reopen(kQuickTimes);
    StartAgainstTheGreedyPlayer();
    const Seen start = Now();
    RedClonesOutOfItsCorner();
    const Seen moved = Now();
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().State() == TFlowState::ComputerShows; }));
    // Two blinks in, the computer has chosen its move but not made it, so this undo takes back the
    // person's move alone.
    Wait(kQuickTimes.TargetBlink * 2);
    ASSERT_EQ(Window().Flow().State(), TFlowState::ComputerShows);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove);
    Wait(300);
    EXPECT_EQ(Now(), start) << "no stray computer turn";

    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), moved);
    EXPECT_EQ(Window().Flow().State(), TFlowState::ComputerWaits) << "the computer is to move again";
    ASSERT_TRUE(RunUntil([this] { return Game().Turn() == csRed; }));
    EXPECT_EQ(Game().Count(csBlue), 4);
}

// «Повторить ход» is enabled only while a move taken back waits.
TEST_F(Keyboard, UndoBetweenPersonsTakesOneMove) {
    const auto canRedo = [this] { return Window().Actions().Action(TKeyCommand::Redo)->isEnabled(); };
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(canRedo()) << "at the start";
    const Seen start = Now();
    // The cache key identifies the pixmap's contents, so the same key later means the same cursor
    // picture without comparing pixels.
    const qint64 redArrow = Window().cursor().pixmap().cacheKey();
    RedClonesOutOfItsCorner();
    const Seen first = Now();
    PressByKeys({0, 4});
    PressByKeys({0, 3});
    const Seen second = Now();
    ASSERT_NE(second, first);
    EXPECT_FALSE(canRedo()) << "after two moves";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), first);
    EXPECT_TRUE(canRedo());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start);
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), second);
    EXPECT_FALSE(canRedo()) << "all made again";
    EXPECT_EQ(Window().cursor().pixmap().cacheKey(), redArrow) << "red's arrow for red to move";
    Key(Qt::Key_Z, Qt::ControlModifier);
    // The same move again, so the boards match and just the redo command tells a new move from a
    // redone one.
    PressByKeys({0, 4});
    PressByKeys({0, 3});
    EXPECT_EQ(Now(), second);
    EXPECT_FALSE(canRedo()) << "a move made anew drops what was taken back";
}

TEST_F(Keyboard, NoUndoInSetupOrBetweenComputers) {
    PressByKeys({4, 4});
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Game().At({4, 4}), csBlue);

    Reopen(kQuickTimes);
    // Both sides are computers; the wait for blue's turn makes sure that there is a move which
    // undo could take back.
    SetPlayers(1, 2);
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(RunUntil([this] { return Game().Turn() == csBlue; }));
    const auto moved = ColumnsOf(Game());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ColumnsOf(Game()), moved);
    ASSERT_TRUE(RunUntil([this] { return Game().Turn() == csRed; })) << "the game goes on";
}

TEST_F(Keyboard, TheHintIsALegalMoveAndChangesNothing) {
    Reopen(kQuickTimes);
    Key(Qt::Key_N, Qt::ControlModifier);
    RedClonesOutOfItsCorner();
    const Seen before = Now();

    Key(Qt::Key_H);
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().Hint().has_value(); }));
    // The ball is the one lit ball; the target is the lit cell that goes dark.
    const TBoardMasks& masks = *Game().Position().Masks;
    std::optional<TCellAddr> ball;
    std::vector<TCellAddr> lit;
    // Valid lists the bits of the board's cells and Addr gives the cell of a bit, so this looks at
    // the whole board. Targets are empty cells, so a lit blue cell is the ball.
    for (int bit : masks.Valid) {
        const TCellAddr cell = masks.Addr(bit);
        if (!Window().Flow().IsLit(cell)) continue;
        lit.push_back(cell);
        if (Game().At(cell) == csBlue) ball = cell;
    }
    ASSERT_TRUE(ball) << "the hint lights a blue ball";
    EXPECT_EQ(lit.size(), Game().Targets(*ball).size() + 1) << "the ball and its whole reach";
    std::optional<TCellAddr> target;
    // The wait looks again and again while the event loop runs the blink, so it catches the target
    // in its dark phase; the other lit cells stay on.
    ASSERT_TRUE(RunUntil([&] {
        for (TCellAddr cell : lit)
            if (!Window().Flow().IsLit(cell)) target = cell;
        return target.has_value();
    }));
    EXPECT_EQ(Window().Flow().Hint()->From, *ball);
    EXPECT_EQ(Window().Flow().Hint()->To, *target);
    EXPECT_TRUE(Game().IsLegal(*ball, *target));
    ASSERT_TRUE(RunUntil([this] { return LitCount(Window()) == 0; }));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Game().Turn(), csRed) << "only red's move was there to take back";
}

// A hint that takes long: the board goes on painting while it is looked
// for, and a press on the board cancels it at once, showing nothing.
TEST_F(Keyboard, TheBoardPaintsWhileASlowHintIsLookedForAndAPressCancelsIt) {
    TFlowTimes slow = kQuickTimes;
    // Far longer than the five waits of 20 below, so the press is what ends the search.
    slow.HintThink = 600000;
    Reopen(slow);
    Key(Qt::Key_N, Qt::ControlModifier);
    RedClonesOutOfItsCorner();
    Key(Qt::Key_H);
    ASSERT_TRUE(Window().Flow().HintSearching());
    int paints = 0;
    TEventCounter counter(Window().Board(), QEvent::Paint, paints);
    for (int frame = 0; frame < 5; ++frame) {
        // update() merely asks for a paint, which comes during the wait; requests may be merged or
        // late, so three of five are enough.
        Window().Board().update();
        Wait(20);
    }
    EXPECT_GE(paints, 3) << "the board painted while the hint was looked for";
    EXPECT_TRUE(Window().Flow().HintSearching());
    PressCell(4, 4);
    EXPECT_FALSE(Window().Flow().HintSearching());
    EXPECT_FALSE(Window().Flow().Hint());
    EXPECT_EQ(Window().Flow().State(), TFlowState::PersonToMove);
}

TEST_F(Keyboard, KeysOnTheBoardDuringAComputerTurnChangeNothing) {
    Reopen(kQuickTimes);
    SetPlayers(1, 0);
    Key(Qt::Key_Up);
    ASSERT_TRUE(Cursor());
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(RunUntil([this] { return Window().Flow().State() == TFlowState::ComputerShows; }));
    const Seen blinking = Now();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_H})
        Key(key);
    EXPECT_EQ(Cursor(), (TCellAddr{4, 4}));
    // The columns and the selection are compared and not the whole snapshot, because the number of
    // lit cells changes as the target blinks.
    EXPECT_EQ(Now().columns, blinking.columns);
    EXPECT_EQ(Window().Flow().Selected(), blinking.selected) << "the computer's selection stands";
    EXPECT_EQ(Window().Flow().State(), TFlowState::ComputerShows);
    ASSERT_TRUE(RunUntil([this] { return Game().Turn() == csBlue; }));
    EXPECT_EQ(Game().Count(csRed), 4) << "the computer's move, nothing else";
}

TEST_F(Keyboard, AClickedRadioGroupKeepsTheArrowsUntilEsc) {
    Key(Qt::Key_Up);
    ChooseItem(Window().PlayerGroup(csBlue), 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(Window().PlayerGroup(csBlue)->Chosen(), 2) << "the arrows go to the group";
    EXPECT_EQ(Cursor(), (TCellAddr{4, 4}));
    Key(Qt::Key_Return);
    EXPECT_EQ(Game().At({4, 4}), csEmpty) << "nor does the board take the keys the group leaves";
    Key(Qt::Key_Escape);
    Key(Qt::Key_Down);
    EXPECT_EQ(Cursor(), (TCellAddr{4, 5}));
    EXPECT_EQ(Window().PlayerGroup(csBlue)->Chosen(), 2);
}

TEST_F(Keyboard, PictureButtonsAndGroupsNameThemselvesByTheirHints) {
    const auto check = [this](const char* when) {
        TMainWindow& w = Window();
        for (QWidget* control : std::initializer_list<QWidget*>{
                 w.StopButton(), w.StartButton(), w.ExitButton(), w.FlagButton(csBlue), w.FlagButton(csRed),
                 w.SoundButton(), w.RulesButton(), w.AboutButton(), w.PlayerGroup(csBlue), w.PlayerGroup(csRed)}) {
            EXPECT_FALSE(control->toolTip().isEmpty()) << when;
            EXPECT_EQ(control->accessibleName(), control->toolTip()) << when;
        }
        EXPECT_EQ(w.SizeGroup()->accessibleName(), QStringLiteral("Размер доски")) << when;
    };
    check("at start");
    // Sound is off since SetUp, so M turns it on; B gives blue the first move. Both buttons change
    // picture and hint, and the name has to follow.
    Key(Qt::Key_M);
    Key(Qt::Key_B);
    check("with the pictures changed");
    EXPECT_EQ(Window().SoundButton()->accessibleName(), QStringLiteral("Звук включен"));
    EXPECT_EQ(Window().FlagButton(csBlue)->accessibleName(), QStringLiteral("Синий игрок ходит первым"));
}

// Each key against a click on its control, each from a fresh window: the
// same handler leaves the same trace.
struct ShortcutCase {
    // The name does more than label a failure: it becomes the test's name, and the words " in a
    // game" or "already" in it mark a row whose key has to change nothing.
    const char* name;
    void (*prepare)(TMainWindow&);
    QKeyCombination key;
    // A function and not a pointer to the widget, as the click goes to a window opened after the
    // key was pressed.
    QWidget* (*control)(TMainWindow&);
};

// googletest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the raw bytes of the case.
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

void InSetup(TMainWindow&) {}
void InAGame(TMainWindow& w) { w.StartGame(); }
void BlueFirst(TMainWindow& w) { w.ChooseFirst(csBlue); }
void SoundOff(TMainWindow& w) { w.ToggleSound(); }

QWidget* SizeItem(TMainWindow& w, int size) { return w.SizeGroup()->Item(size - 4); }

// "Shift F1 about" and "Ctrl N stop" run in a game too, but their names do not say "in a game",
// because there the keys do act.
const ShortcutCase kShortcuts[] = {
    {"F1 rules", InSetup, Qt::Key_F1, [](TMainWindow& w) -> QWidget* { return w.RulesButton(); }},
    {"Shift F1 about", InAGame, Qt::ShiftModifier | Qt::Key_F1,
     [](TMainWindow& w) -> QWidget* { return w.AboutButton(); }},
    {"Ctrl N start", InSetup, Qt::ControlModifier | Qt::Key_N,
     [](TMainWindow& w) -> QWidget* { return w.StartButton(); }},
    {"Ctrl N stop", InAGame, Qt::ControlModifier | Qt::Key_N,
     [](TMainWindow& w) -> QWidget* { return w.StopButton(); }},
    {"Ctrl Q exit", InSetup, Qt::ControlModifier | Qt::Key_Q,
     [](TMainWindow& w) -> QWidget* { return w.ExitButton(); }},
    {"M sound off", InSetup, Qt::Key_M, [](TMainWindow& w) -> QWidget* { return w.SoundButton(); }},
    {"M sound on", SoundOff, Qt::Key_M, [](TMainWindow& w) -> QWidget* { return w.SoundButton(); }},
    {"4 size", InSetup, Qt::Key_4, [](TMainWindow& w) { return SizeItem(w, 4); }},
    {"6 size", InSetup, Qt::Key_6, [](TMainWindow& w) { return SizeItem(w, 6); }},
    {"5 the size already chosen", InSetup, Qt::Key_5, [](TMainWindow& w) { return SizeItem(w, 5); }},
    {"4 size in a game", InAGame, Qt::Key_4, [](TMainWindow& w) { return SizeItem(w, 4); }},
    {"B blue first", InSetup, Qt::Key_B, [](TMainWindow& w) -> QWidget* { return w.FlagButton(csBlue); }},
    {"R red first", BlueFirst, Qt::Key_R, [](TMainWindow& w) -> QWidget* { return w.FlagButton(csRed); }},
    {"B in a game", InAGame, Qt::Key_B, [](TMainWindow& w) -> QWidget* { return w.FlagButton(csBlue); }},
};

class Shortcuts : public ProgramTest, public ::testing::WithParamInterface<ShortcutCase> {
protected:
    // The sounds are recorded outside the window, so they outlast it and have to be cleared for an
    // equal start; done after the opening, this drops whatever that played.
    void Restart() {
        OpenWindow({0, 0, 0, 0, 0});
        Sounds.Played.clear();
    }
    // Everything a key or a click could have changed, the boxes and dialogs
    // it opened included.
    QString Trace() {
        // A key and a click are compared by this text, so an effect that is not in it goes
        // unnoticed; a shortcut with a new kind of effect needs an entry here. Of the sounds just
        // their number counts.
        QStringList trace;
        if (QMessageBox* box = OpenBox()) trace << box->text();
        if (QWidget* modal = QApplication::activeModalWidget()) trace << modal->windowTitle();
        trace << QString::number(Window().isVisible()) << Window().windowTitle() << QString::number(Game().InSetup())
              << QString::number(Game().Turn()) << QString::number(Window().Flow().SoundOn())
              << QString::number(Game().Size()) << QString::number(Window().width())
              << QString::number(Sounds.Played.size());
        return trace.join('|');
    }
};

TEST_P(Shortcuts, ActAsAClickOnTheirControl) {
    const ShortcutCase& c = GetParam();
    c.prepare(Window());
    const QString before = Trace();
    QTest::keyClick(&Window(), c.key.key(), c.key.keyboardModifiers());
    const QString byKey = Trace();
    Restart();
    c.prepare(Window());
    Click(c.control(Window()));
    EXPECT_EQ(byKey, Trace());
    const bool refused = std::string_view(c.name).find(" in a game") != std::string_view::npos ||
                         std::string_view(c.name).find("already") != std::string_view::npos;
    // Without this a key that does nothing, on a control that does nothing, would pass: rows not
    // marked as refused have to leave a trace.
    EXPECT_EQ(byKey == before, refused) << before.toStdString();
}

// googletest takes only letters, digits and underscores in these names, while the table's have
// spaces.
INSTANTIATE_TEST_SUITE_P(Table, Shortcuts, ::testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace

namespace {

// The window's commands in its context menu: what a menu shows, or none.
class ContextMenu : public ProgramTest {
protected:
    QStringList MenuFor(QWidget* widget, QContextMenuEvent::Reason reason) {
        QStringList shown;
        // Queued before the event is sent, because a menu that runs its own event loop keeps
        // sendEvent from returning until it is closed. The timer then fires inside that loop,
        // reads the items and closes the menu.
        QTimer::singleShot(0, [this, &shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menus << menu;
                for (QAction* action : menu->actions())
                    shown << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
                menu->close();
            }
        });
        QContextMenuEvent event(reason, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
        QApplication::sendEvent(widget, &event);
        // Where no such loop ran, the timer fires here, before shown, which it holds by reference,
        // goes out of scope.
        QApplication::processEvents();
        return shown;
    }
    // The menus in the order they opened, kept to see whether the same one comes back; a call that
    // opened none adds nothing.
    QList<QMenu*> menus;
};

// The key is in the item's text, where a screen reader reads it; the
// same menu opens each time, as a screen reader finds a new one only once.
TEST_F(ContextMenu, ListsTheCommandsWithTheirKeysOutsideTheCellsOnly) {
    // The tab in an item's text parts the command from its key. "(disabled)" is added by MenuFor,
    // so an item without it is enabled.
    const QStringList menu = MenuFor(Window().SoundButton(), QContextMenuEvent::Mouse);
    EXPECT_TRUE(menu.contains(QStringLiteral("Поехали...\tCtrl+N"))) << menu.join('|').toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("Отменить ход\tCtrl+Z (disabled)"))) << "nothing to undo in setup";
    EXPECT_TRUE(menu.contains(QStringLiteral("Подсказка\tH (disabled)")));
    EXPECT_TRUE(menu.contains(QStringLiteral("Размер доски 4\t4")));
    EXPECT_TRUE(menu.contains(QStringLiteral("Выход\tCtrl+Q")));
    EXPECT_EQ(MenuFor(&Window().Board(), QContextMenuEvent::Keyboard), menu) << "the Menu key on the board";
    EXPECT_TRUE(MenuFor(&Window().Board(), QContextMenuEvent::Mouse).isEmpty()) << "the right button edits cells";
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0], menus[1]);

    Window().StartGame();
    const QStringList inGame = MenuFor(&Window(), QContextMenuEvent::Mouse);
    EXPECT_TRUE(inGame.contains(QStringLiteral("Стоп!!!\tCtrl+N")));
    EXPECT_TRUE(inGame.contains(QStringLiteral("Подсказка\tH")));
    EXPECT_TRUE(inGame.contains(QStringLiteral("Размер доски 4\t4 (disabled)")));
}

}  // namespace
