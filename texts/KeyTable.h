#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

enum class TKeyCommand {
    MoveCursor,  // the arrows
    PressCell,   // a left press on the cursor's cell
    ClearCell,   // a right press on the cursor's cell
    Escape,
    StartOrStop,
    Save,
    Open,
    Review,  // the kept or opened game, move by move, in a window of its own
    Undo,
    Redo,
    Hint,
    Status,    // whose turn it is and the counts, said
    NextBall,  // the cursor to the next own ball, in the board's order
    PreviousBall,
    NextMovable,  // the cursor to the next own ball that can move
    BoardSize,    // the digit names the size
    RedFirst,
    BlueFirst,
    Sound,
    Rules,
    About,
    Exit,
    ZoomIn,
    ZoomOut,
    ZoomReset,
};

// One row of the main window's keys: the keys, what they do in a few words
// (for the command line's help), the command they run and Qt's standard
// key for it, where Qt has one.
struct TKeyBinding {
    std::vector<QKeyCombination> Keys;
    TKeyCommand Command;
    const char* Action;
    QKeySequence::StandardKey Standard = QKeySequence::UnknownKey;
};

const std::vector<TKeyBinding>& KeyBindings();
const TKeyBinding& KeyBindingOf(TKeyCommand command);
// The cell cursor's keys, which the board takes itself; the others are the
// window's actions.
bool IsBoardCommand(TKeyCommand command);
// The row of a pressed key, or none. Shift is overlooked on letters and
// digits, which some layouts reach only with it.
const TKeyBinding* FindKeyBinding(QKeyCombination pressed);
// An action's shortcuts for the keys: Qt's standard keys for the command
// first, then the table's, each bare letter or digit also with Shift.
QList<QKeySequence> ShortcutsFor(const TKeyBinding& binding, const std::vector<QKeyCombination>& keys);
// Every row as a line of help text: the keys, then what they do.
QString KeyHelp();
