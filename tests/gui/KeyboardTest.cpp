#include "ProgramFixture.h"

#include "CursorSteps.h"
#include "Engine.h"
#include "Platform.h"
#include "TestBoards.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <string_view>

using namespace platform;

namespace {

Qt::Key KeyOf(TArrow arrow) {
    switch (arrow) {
    case TArrow::Up: return Qt::Key_Up;
    case TArrow::Down: return Qt::Key_Down;
    case TArrow::Left: return Qt::Key_Left;
    case TArrow::Right: return Qt::Key_Right;
    }
    return Qt::Key_unknown;
}

class Keyboard : public ProgramTest {
protected:
    // A key as the window system delivers it: to the control that has the
    // keyboard, else to the window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Form().focusWidget() ? Form().focusWidget() : &Form();
        QTest::keyClick(target, key, modifiers);
    }
    TCellCursor& Cursor() { return Form().View().Cursor(); }
    // Shows the cursor if need be and walks it to the cell by arrows.
    void CursorTo(TCellAddr cell) {
        if (!Cursor().Visible()) Key(Qt::Key_Up);
        for (TArrow arrow : ArrowPath(Board().Geometry(), Cursor().At(), cell)) Key(KeyOf(arrow));
    }
    void PressByKeys(TCellAddr cell, Qt::Key key = Qt::Key_Space) {
        CursorTo(cell);
        Key(key);
    }
    // As PlayPersonMovesByClicks, by arrows, Space and Enter.
    bool PlayPersonMovesByKeys() {
        while (!Form().SetupMode && !Form().ComputerToMove()) {
            const auto move = FirstLegalMove(Board(), Form().Turn);
            if (!move) return false;
            PressByKeys(move->first);
            if (!Board().Selected) return false;
            PressByKeys(move->second, Qt::Key_Return);
        }
        return true;
    }
    void SetPlayers(int red, int blue) {
        ChooseItem(Form().RedIE, red);
        ChooseItem(Form().BlueIE, blue);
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
        return RunUntil([this] { return Form().SetupMode || !Form().ComputerToMove(); });
    }

    // What a player sees of the game.
    struct Seen {
        std::vector<std::string> columns;
        QString red, blue;
        TCellState turn;
        bool redFlagH, blueFlagH;
        int lit;
        bool selected;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen Now() {
        return {ColumnsOf(Board()),           Form().RedQuan->text(),        Form().BlueQuan->text(), Form().Turn,
                Form().RedFlagH->isVisible(), Form().BlueFlagH->isVisible(), LitCount(Board()),       Board().Selected};
    }
};

TEST_F(Keyboard, TheCursorAppearsOnTheFirstArrowOverTheCanvasAndAPressHidesIt) {
    EXPECT_FALSE(Cursor().Visible());
    const QImage canvas = Form().Canvas().Buffer();
    const QImage seenBefore = Form().grab().toImage();
    Key(Qt::Key_Right);
    ASSERT_TRUE(Cursor().Visible());
    EXPECT_EQ(Cursor().At(), (TCellAddr{4, 4})) << "the first arrow only shows it, on the middle cell";
    const TCell& middle = Board().Cells[4][4];
    EXPECT_EQ(Cursor().Frame().geometry(), QRect(middle.X - 3, middle.Y - 3, 79, 54));
    for (QPoint onTheOutline : {QPoint(middle.X + 36, middle.Y), QPoint(middle.X + 36, middle.Y + 47),
                                QPoint(middle.X, middle.Y + 24), QPoint(middle.X + 72, middle.Y + 24)}) {
        const QColor band = Form().grab().toImage().pixelColor(onTheOutline);
        EXPECT_GT(band.red(), 200) << "the orange band over the cell's outline";
        EXPECT_LT(band.blue(), 80);
    }

    Key(Qt::Key_Right);
    EXPECT_EQ(Cursor().At(), (TCellAddr{5, 3}));
    EXPECT_EQ(Form().Canvas().Buffer(), canvas) << "the board's drawing is untouched";

    QTest::mouseClick(&Form(), Qt::LeftButton, {}, QPoint(middle.X + 19, middle.Y + 24));  // between cells
    EXPECT_FALSE(Cursor().Visible());
    EXPECT_EQ(Form().grab().toImage(), seenBefore) << "a mouse player sees what was there";
}

TEST_F(Keyboard, EditsTheLayoutAsTheMouseButtonsDo) {
    PressByKeys({4, 4});
    EXPECT_EQ(Board().Cells[4][4].State, csBlue);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Board().Cells[4][4].State, csRed);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Board().Cells[4][4].State, csEmpty);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Board().Cells[4][4].State, csBlocked);
    EXPECT_EQ(Form().RedQuan->text(), QStringLiteral("3"));
}

TEST_F(Keyboard, StartsOnTheSelectedBall) {
    Key(Qt::Key_N, Qt::ControlModifier);
    PressCell(0, 0);  // the mouse selects a ball and hides the cursor
    ASSERT_TRUE(Board().Selected);
    Key(Qt::Key_Down);
    EXPECT_EQ(Cursor().At(), (TCellAddr{0, 0}));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Board().Selected) << "Esc drops the selection";
    EXPECT_TRUE(Cursor().Visible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Cursor().Visible());
}

// Everything by keys: the edits, the players (Tab into a radio group,
// arrows there), Start, the moves and the result dialog's button.
TEST_F(Keyboard, AWholeGameAgainstTheGreedyPlayer) {
    TForm::SetModalObserver([this](TForm& form) {
        ModalTitles.push_back(form.windowTitle());
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (button->isDefault()) QTest::keyClick(button, Qt::Key_Return);
    });
    Key(Qt::Key_4);
    ASSERT_EQ(Board().Size, 4);
    PressByKeys({3, 3});
    PressByKeys({3, 3});
    Key(Qt::Key_Delete);
    Key(Qt::Key_Backspace);  // a knocked-out middle
    ASSERT_EQ(Board().Cells[3][3].State, csBlocked);
    const auto layout = ColumnsOf(Board());

    Key(Qt::Key_Tab);  // the size group
    Key(Qt::Key_Tab);  // who plays blue
    ASSERT_EQ(Form().focusWidget()->parentWidget(), Form().BlueIE);
    Key(Qt::Key_Down);
    ASSERT_EQ(Form().BlueIE->ItemIndex(), 1);
    Key(Qt::Key_Escape);

    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_FALSE(Form().SetupMode);
    int turns = 0;
    while (!Form().SetupMode) {
        ASSERT_LT(++turns, 200);
        ASSERT_TRUE(PlayPersonMovesByKeys());
        ASSERT_TRUE(WaitForAPerson());
    }
    ASSERT_FALSE(ModalTitles.empty());
    EXPECT_TRUE(ModalTitles.back() == QStringLiteral("Победа") || ModalTitles.back() == QStringLiteral("Ничья!"));
    EXPECT_TRUE(program->RedF.isHidden() && program->BlueF.isHidden() && program->BlueRed.isHidden());
    EXPECT_EQ(ColumnsOf(Board()), layout);
    EXPECT_FALSE(Cursor().Visible()) << "the end of a game hides the cursor";
    EXPECT_GT(turns, 3);
}

TEST_F(Keyboard, UndoAndRedoAgainstAComputer) {
    StartAgainstTheGreedyPlayer();
    const Seen start = Now();
    RedClonesOutOfItsCorner();
    const Seen moved = Now();
    ASSERT_TRUE(WaitForAPerson());
    const Seen answered = Now();
    ASSERT_NE(answered, moved);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start) << "the computer's answer and the person's move";
    RunUntil([] { return false; }, 200);
    EXPECT_EQ(Now(), start) << "no computer turn is left";

    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Now(), answered);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), answered);
    RunUntil([] { return false; }, 200);
    EXPECT_EQ(Now(), answered) << "a person is to move";
}

TEST_F(Keyboard, UndoDuringTheComputersBlink) {
    SetTimeScale(0.05);
    StartAgainstTheGreedyPlayer();
    const Seen start = Now();
    RedClonesOutOfItsCorner();
    const Seen moved = Now();
    ASSERT_TRUE(RunUntil([this] { return Board().BlinkTimer->Enabled() && Board().BlinkCount >= 2; }));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start);
    EXPECT_FALSE(Board().BlinkTimer->Enabled());
    EXPECT_FALSE(Form().TimerHod->Enabled());
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(Now(), start) << "no stray computer turn";

    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), moved);
    EXPECT_TRUE(Form().TimerHod->Enabled()) << "the computer is to move again";
    ASSERT_TRUE(RunUntil([this] { return Form().Turn == csRed; }));
    EXPECT_EQ(Board().BlueCount, 4);
}

TEST_F(Keyboard, UndoBetweenPersonsTakesOneMove) {
    Key(Qt::Key_N, Qt::ControlModifier);
    const Seen start = Now();
    RedClonesOutOfItsCorner();
    const Seen first = Now();
    PressByKeys({0, 4});
    PressByKeys({0, 3});
    const Seen second = Now();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), first);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start);
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), second);
    EXPECT_EQ(Form().CurrentCursor(), 10) << "red's arrow for red to move";
}

TEST_F(Keyboard, NoUndoInSetupOrBetweenComputers) {
    PressByKeys({4, 4});
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Board().Cells[4][4].State, csBlue);

    SetTimeScale(0.05);
    SetPlayers(1, 2);
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(RunUntil([this] { return Form().Turn == csBlue; }));
    const auto moved = ColumnsOf(Board());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ColumnsOf(Board()), moved);
    ASSERT_TRUE(RunUntil([this] { return Form().Turn == csRed; })) << "the game goes on";
}

TEST_F(Keyboard, TheHintIsTheStrongestPlayersChoiceAndChangesNothing) {
    SetTimeScale(0.2);
    Key(Qt::Key_N, Qt::ControlModifier);
    RedClonesOutOfItsCorner();
    const Seen before = Now();
    TPosition position(5);
    for (int c = 0; c < 9; ++c)
        for (int i = 0; i < static_cast<int>(Board().Cells[c].size()); ++i)
            position.Put({c, i}, Board().Cells[c][i].State);
    const TChoice best = SearchChoice(position, csBlue, 2, [] { return false; });
    const std::vector<TEntry> entries = SearchEntries(position, csBlue, 2);

    Key(Qt::Key_H);
    ASSERT_TRUE(Board().HintShowing());
    const TEntry shown{Board().HintFrom, Board().HintTo};
    const bool tied = std::any_of(best.TiedBest.begin(), best.TiedBest.end(),
                                  [&](int k) { return entries[k].From == shown.From && entries[k].To == shown.To; });
    EXPECT_TRUE(tied) << "one of the best moves of a depth-2 search";
    EXPECT_TRUE(Board().Cell(shown.From).Lit);
    ASSERT_TRUE(RunUntil([this] { return !Board().HintShowing(); }));
    EXPECT_EQ(Now(), before);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form().Turn, csRed) << "only red's move was there to take back";
}

TEST_F(Keyboard, KeysOnTheBoardDuringAComputerTurnChangeNothing) {
    SetTimeScale(0.05);
    SetPlayers(1, 0);
    Key(Qt::Key_Up);
    ASSERT_TRUE(Cursor().Visible());
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(RunUntil([this] { return Board().BlinkTimer->Enabled(); }));
    const Seen blinking = Now();
    const TCellAddr target{Board().AiToCol, Board().AiToIdx};
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_H})
        Key(key);
    EXPECT_EQ(Cursor().At(), (TCellAddr{4, 4}));
    EXPECT_TRUE(Cursor().Visible());
    EXPECT_EQ(Now().columns, blinking.columns);
    EXPECT_TRUE(Board().Selected) << "the computer's selection stands";
    EXPECT_FALSE(Board().HintShowing());
    EXPECT_EQ((TCellAddr{Board().AiToCol, Board().AiToIdx}), target);
    ASSERT_TRUE(RunUntil([this] { return Form().Turn == csBlue; }));
    EXPECT_EQ(Board().RedCount, 4) << "the computer's move, nothing else";
}

TEST_F(Keyboard, AClickedRadioGroupKeepsTheArrowsUntilEsc) {
    Key(Qt::Key_Up);
    ChooseItem(Form().BlueIE, 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(Form().BlueIE->ItemIndex(), 2) << "as before: the arrows go to the group";
    EXPECT_EQ(Cursor().At(), (TCellAddr{4, 4}));
    Key(Qt::Key_Return);
    EXPECT_EQ(Board().Cells[4][4].State, csEmpty) << "nor does the board take the keys the group leaves";
    Key(Qt::Key_Escape);
    Key(Qt::Key_Down);
    EXPECT_EQ(Cursor().At(), (TCellAddr{4, 5}));
    EXPECT_EQ(Form().BlueIE->ItemIndex(), 2);
}

// Each key against a click on its control, each from a fresh program: the
// same handler leaves the same trace.
struct ShortcutCase {
    const char* name;
    void (*prepare)(TZolvForm&);
    QKeyCombination key;
    QWidget* (*control)(TZolvForm&);
};

void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

void InSetup(TZolvForm&) {}
void InAGame(TZolvForm& f) { f.StartClick(); }
void BlueFirst(TZolvForm& f) { f.BlueFlagClick(); }
void SoundOff(TZolvForm& f) { f.SoundClick(); }

QWidget* SizeItem(TZolvForm& f, const QString& text) {
    for (QRadioButton* button : f.DoskaSize->findChildren<QRadioButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

const ShortcutCase kShortcuts[] = {
    {"F1 rules", InSetup, Qt::Key_F1, [](TZolvForm& f) -> QWidget* { return f.Ask; }},
    {"Shift F1 about", InAGame, Qt::ShiftModifier | Qt::Key_F1, [](TZolvForm& f) -> QWidget* { return f.AboutBtn; }},
    {"Ctrl N start", InSetup, Qt::ControlModifier | Qt::Key_N, [](TZolvForm& f) -> QWidget* { return f.Start; }},
    {"Ctrl N stop", InAGame, Qt::ControlModifier | Qt::Key_N, [](TZolvForm& f) -> QWidget* { return f.Stop; }},
    {"Ctrl Q exit", InSetup, Qt::ControlModifier | Qt::Key_Q, [](TZolvForm& f) -> QWidget* { return f.Exit; }},
    {"M sound off", InSetup, Qt::Key_M, [](TZolvForm& f) -> QWidget* { return f.SoundOn; }},
    {"M sound on", SoundOff, Qt::Key_M, [](TZolvForm& f) -> QWidget* { return f.SoundOff; }},
    {"4 size", InSetup, Qt::Key_4, [](TZolvForm& f) { return SizeItem(f, "4"); }},
    {"6 size", InSetup, Qt::Key_6, [](TZolvForm& f) { return SizeItem(f, "6"); }},
    {"5 the size already chosen", InSetup, Qt::Key_5, [](TZolvForm& f) { return SizeItem(f, "5"); }},
    {"4 size in a game", InAGame, Qt::Key_4, [](TZolvForm& f) { return SizeItem(f, "4"); }},
    {"B blue first", InSetup, Qt::Key_B, [](TZolvForm& f) -> QWidget* { return f.BlueFlag; }},
    {"R red first", BlueFirst, Qt::Key_R, [](TZolvForm& f) -> QWidget* { return f.RedFlag; }},
    {"B in a game", InAGame, Qt::Key_B, [](TZolvForm& f) -> QWidget* { return f.BlueFlag; }},
};

class Shortcuts : public ProgramTest, public ::testing::WithParamInterface<ShortcutCase> {
protected:
    void Restart() {
        program.reset();
        Messages.clear();
        ModalTitles.clear();
        program = std::make_unique<TProgram>();
        Form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    }
    QString Trace() {
        QStringList trace;
        for (const TMessage& m : Messages) trace << m.Text;
        for (const QString& title : ModalTitles) trace << title;
        trace << QString::number(Form().isVisible()) << Form().windowTitle();
        if (!Form().Doska) return trace.join('|');
        trace << QString::number(Form().SetupMode) << QString::number(Form().Turn)
              << QString::number(Form().SoundEnabled) << QString::number(Board().Size)
              << QString::number(Form().width());
        return trace.join('|');
    }
};

TEST_P(Shortcuts, ActAsAClickOnTheirControl) {
    const ShortcutCase& c = GetParam();
    c.prepare(Form());
    const QString before = Trace();
    QTest::keyClick(&Form(), c.key.key(), c.key.keyboardModifiers());
    const QString byKey = Trace();
    Restart();
    c.prepare(Form());
    Click(c.control(Form()));
    EXPECT_EQ(byKey, Trace());
    const bool refused = std::string_view(c.name).find(" in a game") != std::string_view::npos ||
                         std::string_view(c.name).find("already") != std::string_view::npos;
    EXPECT_EQ(byKey == before, refused) << before.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, Shortcuts, ::testing::ValuesIn(kShortcuts),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST_F(Keyboard, PictureButtonsAndGroupsNameThemselvesByTheirHints) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             Form().Stop, Form().Start, Form().Exit, Form().BlueFlag, Form().RedFlag, Form().BlueFlagH, Form().RedFlagH,
             Form().SoundOn, Form().SoundOff, Form().Ask, Form().AboutBtn, Form().BlueIE, Form().RedIE}) {
        EXPECT_FALSE(control->toolTip().isEmpty());
        EXPECT_EQ(control->accessibleName(), control->toolTip());
    }
    EXPECT_EQ(Form().DoskaSize->accessibleName(), QStringLiteral("Размер доски"));
}

}  // namespace
