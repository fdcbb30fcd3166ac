/*
 * Checks the marks for the last move and the hint as they are painted, by grabbing the board as an
 * image and comparing single pixels with the cell's plain picture. Each test starts in a game with
 * red to move and the sound switched off. Moves are made by pressing cells, undo, redo and hints
 * by keys, and the marks are read again after each step. The last move is also checked as the
 * description that assistive technology reads.
 */
#include "BoardWidget.h"
#include "Geometry.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>

namespace {

class BoardMarks : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Click(Window().SoundButton());
        Click(Window().StartButton());
    }
    void Move(TCellAddr from, TCellAddr to) {
        PressCell(from.Col, from.Idx);
        PressCell(to.Col, to.Idx);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // What the board paints over a cell, told by a pixel of each mark: the
    // last move's dark or light arrow head in the left corner, the hint's
    // spark in the upper left.
    std::string PaintedMark(TCellAddr cell) {
        // grab renders the widget as it is now, so there is no repaint to wait for.
        const QImage board = Window().Board().grab().toImage();
        const QPoint corner = Window().Board().CellRect(cell).topLeft();
        // The comparison picture is the one for what the cell shows at this moment, so a differing
        // pixel comes from a mark and not from a ball that came or went.
        const QImage plain = LoadPicture(CellPictureName(cell)).toImage();
        const QColor arrow = board.pixelColor(corner + kArrow);
        const QColor spark = board.pixelColor(corner + kSpark);
        std::string marks;
        // Lightness runs from 0 to 255, and the dark arrow head falls below 100. A cell with both
        // kinds of mark gives "to+hint" or "from+hint".
        if (arrow != plain.pixelColor(kArrow)) marks += arrow.lightness() < 100 ? "to" : "from";
        if (spark != plain.pixelColor(kSpark)) marks += marks.empty() ? "hint" : "+hint";
        return marks;
    }
    // The marks assistive technology reads with the cell.
    QString ToldMarks(TCellAddr cell) {
        const int number = TGeometry::For(Game().Size()).Flat(cell.Col, cell.Idx);
        return QAccessible::queryAccessibleInterface(&Window().Board())->child(number)->text(QAccessible::Description);
    }

private:
    // Offsets from the cell's upper left corner. Each must hit its own mark and miss the other, so
    // they have to follow any change in the drawings.
    static constexpr QPoint kArrow{9, 24};
    static constexpr QPoint kSpark{17, 12};
    QString CellPictureName(TCellAddr cell) {
        // Indexed by the cell state's number, so the order here must match that of the states.
        const char* const names[] = {"RED", "BLUE", "EMPTY", "BLACK"};
        return QString::fromLatin1(names[Window().Flow().Shown(cell)]);
    }
};

// Red jumps, blue clones and captures: the marks show the last move and
// travel back and forth with undo and redo.
TEST_F(BoardMarks, TheLastMoveStaysMarkedThroughUndoAndRedo) {
    const TCellAddr redFrom{0, 0}, redTo{0, 2}, blueFrom{0, 4}, blueTo{0, 3};
    EXPECT_EQ(PaintedMark(redFrom), "");
    Move(redFrom, redTo);
    EXPECT_EQ(PaintedMark(redTo), "to");
    EXPECT_EQ(PaintedMark(redFrom), "from") << "a jump empties its source";
    EXPECT_EQ(ToldMarks(redTo), QStringLiteral("последний ход сюда"));
    EXPECT_EQ(ToldMarks(redFrom), QStringLiteral("последний ход отсюда"));
    Move(blueFrom, blueTo);
    EXPECT_EQ(PaintedMark(blueTo), "to");
    EXPECT_EQ(PaintedMark(blueFrom), "") << "a clone's source is not marked";
    EXPECT_EQ(PaintedMark(redTo), "");
    EXPECT_EQ(PaintedMark(redFrom), "");

    // The first undo takes back blue's clone and shows red's jump again, the second leaves no move
    // to mark, and the two redos bring both back in order.
    const std::pair<Qt::KeyboardModifiers, std::vector<std::pair<TCellAddr, std::string>>> steps[] = {
        {Qt::ControlModifier, {{redTo, "to"}, {redFrom, "from"}, {blueTo, ""}}},
        {Qt::ControlModifier, {{redTo, ""}, {redFrom, ""}, {blueTo, ""}}},
        {Qt::ControlModifier | Qt::ShiftModifier, {{redTo, "to"}, {redFrom, "from"}}},
        {Qt::ControlModifier | Qt::ShiftModifier, {{blueTo, "to"}, {redTo, ""}, {redFrom, ""}}},
    };
    for (const auto& [modifiers, marks] : steps) {
        Key(Qt::Key_Z, modifiers);
        for (const auto& [cell, mark] : marks)
            EXPECT_EQ(PaintedMark(cell), mark) << "cell " << cell.Col << "," << cell.Idx << " after "
                                               << (modifiers & Qt::ShiftModifier ? "redo" : "undo");
    }
}

// The hint stays marked after its blinks until the person's next press,
// Esc or undo; the last move's mark stays beside it.
TEST_F(BoardMarks, TheHintStaysUntilThePersonActs) {
    // Two moves, so that after the undo at the end there is still an earlier one to be marked.
    Move({0, 0}, {0, 1});
    Move({0, 4}, {0, 3});
    const std::pair<const char*, std::function<void()>> acts[] = {
        {"press", [this] { PressCell(4, 4); }},
        {"Esc", [this] { Key(Qt::Key_Escape); }},
        {"undo", [this] { Key(Qt::Key_Z, Qt::ControlModifier); }},
    };
    for (const auto& [name, act] : acts) {
        Key(Qt::Key_H);
        // Waits until the hint is there and its source cell is not lit, so the lasting mark is
        // read and not a blink.
        ASSERT_TRUE(RunUntil([this] {
            const auto hint = Window().Flow().Hint();
            return hint && !Window().Flow().IsLit(hint->From);
        })) << name;
        // A copy, because the act below clears the hint and its cells are still needed afterwards.
        const THint hint = *Window().Flow().Hint();
        EXPECT_NE(PaintedMark(hint.From).find("hint"), std::string::npos) << name;
        EXPECT_NE(PaintedMark(hint.To).find("hint"), std::string::npos) << name;
        Key(Qt::Key_Right);
        EXPECT_TRUE(Window().Flow().Hint()) << name << ": the cursor only looks";
        act();
        EXPECT_FALSE(Window().Flow().Hint()) << name;
        EXPECT_EQ(PaintedMark(hint.From).find("hint"), std::string::npos) << name;
        EXPECT_EQ(PaintedMark(hint.To).find("hint"), std::string::npos) << name;
    }
    // Only the last act, the undo, changed the moves: blue's clone is gone and red's is the last
    // move again.
    EXPECT_EQ(PaintedMark({0, 3}), "") << "undone";
    EXPECT_EQ(PaintedMark({0, 1}), "to") << "the move before it";
}

}  // namespace
