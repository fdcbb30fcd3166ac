#pragma once

#include <QKeyCombination>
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
    Undo,
    Redo,
    Hint,
    BoardSize,  // the digit names the size
    RedFirst,
    BlueFirst,
    Sound,
    Rules,
    About,
    Exit,
};

// One row of the main window's keys: the keys, what they do in a few words
// (for the command line's help) and the command they run.
struct TKeyBinding {
    std::vector<QKeyCombination> Keys;
    TKeyCommand Command;
    const char* Action;
};

const std::vector<TKeyBinding>& KeyBindings();
// The row of a pressed key, or none. Shift is overlooked on letters and
// digits, which some layouts reach only with it.
const TKeyBinding* FindKeyBinding(QKeyCombination pressed);
// Every row as a line of help text: the keys, then what they do.
QString KeyHelp();
