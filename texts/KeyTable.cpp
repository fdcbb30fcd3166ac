/*
 * Keeps the keys in one table and answers from it: the row of a pressed key, the row of a command,
 * an action's shortcuts and the help text. Lookup and help walk the same rows, so a key added to a
 * row reaches both. The tolerance for Shift on bare letters and digits is written twice, in
 * FindKeyBinding for presses and in ShortcutsFor for actions, and the two have to change together.
 */
#include "KeyTable.h"

#include "BoardSizes.h"

#include <QKeySequence>
#include <QStringList>

#include <algorithm>

namespace {
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;

// Relies on Qt numbering its digit keys and its Latin letter keys without gaps. Letters outside A
// to Z do not count.
bool IsLetterOrDigit(Qt::Key key) {
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

// The size's digit chooses it.
std::vector<QKeyCombination> SizeKeys() {
    std::vector<QKeyCombination> keys;
    // Size 5 becomes Qt::Key_5. This holds for one-digit sizes only: 10 would land on the key code
    // after Key_9, which is the colon.
    for (int size : kBoardSizes) keys.push_back(Qt::Key(Qt::Key_0 + size));
    return keys;
}

// Compares key and modifiers exactly and returns the first match, so a combination put in two rows
// would run the earlier one. The pointer leads into the static table and stays valid.
const TKeyBinding* Find(QKeyCombination pressed) {
    for (const TKeyBinding& binding : KeyBindings())
        for (QKeyCombination key : binding.Keys)
            if (key == pressed) return &binding;
    return nullptr;
}
}  // namespace

const std::vector<TKeyBinding>& KeyBindings() {
    // Built on the first call and kept until the program ends, which is what lets the lookups hand
    // out pointers and references to rows.
    static const std::vector<TKeyBinding> bindings = {
        {{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right},
         TKeyCommand::MoveCursor,
         "show the cell cursor, then move it"},
        {{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
         TKeyCommand::PressCell,
         "press the cursor's cell as the left button does"},
        {{Qt::Key_Delete, Qt::Key_Backspace}, TKeyCommand::ClearCell, "setup: edit it as the right button does"},
        {{Qt::Key_Escape}, TKeyCommand::Escape, "drop the hint or the selection, else hide the cursor"},
        {{kCtrl | Qt::Key_N}, TKeyCommand::StartOrStop, "start; in a game, ask to stop it"},
        {{kCtrl | Qt::Key_S}, TKeyCommand::Save, "save the game or the layout to a file", QKeySequence::Save},
        {{kCtrl | Qt::Key_O},
         TKeyCommand::Open,
         "open a game or a layout; in a game, ask to stop it first",
         QKeySequence::Open},
        {{kCtrl | Qt::Key_R}, TKeyCommand::Review, "review the finished or opened game move by move"},
        {{kCtrl | Qt::Key_Z}, TKeyCommand::Undo, "take moves back to a person's last turn", QKeySequence::Undo},
        {{kCtrl | kShift | Qt::Key_Z, kCtrl | Qt::Key_Y},
         TKeyCommand::Redo,
         "make the moves taken back again",
         QKeySequence::Redo},
        {{Qt::Key_H}, TKeyCommand::Hint, "hint: the move of the strongest computer player"},
        {{Qt::Key_I}, TKeyCommand::Status, "say whose turn it is and the counts"},
        {{Qt::Key_PageDown}, TKeyCommand::NextBall, "the cursor to the next ball of the side to move"},
        {{Qt::Key_PageUp}, TKeyCommand::PreviousBall, "the cursor to its previous ball"},
        {{Qt::Key_N}, TKeyCommand::NextMovable, "the cursor to its next ball that can move"},
        {SizeKeys(), TKeyCommand::BoardSize, "setup: the board size"},
        {{Qt::Key_R}, TKeyCommand::RedFirst, "setup: red moves first"},
        {{Qt::Key_B}, TKeyCommand::BlueFirst, "setup: blue moves first"},
        {{Qt::Key_M}, TKeyCommand::Sound, "sound on or off"},
        {{Qt::Key_F1}, TKeyCommand::Rules, "the rules", QKeySequence::HelpContents},
        {{kShift | Qt::Key_F1}, TKeyCommand::About, "about the program"},
        {{kCtrl | Qt::Key_Q}, TKeyCommand::Exit, "exit (asks first)", QKeySequence::Quit},
        // Ctrl+= too: on most layouts the plus needs Shift, the equals sign on its key does not.
        {{kCtrl | Qt::Key_Plus, kCtrl | Qt::Key_Equal},
         TKeyCommand::ZoomIn,
         "zoom the window and its dialogs a step (25 %) larger, up to 300 %",
         QKeySequence::ZoomIn},
        {{kCtrl | Qt::Key_Minus}, TKeyCommand::ZoomOut, "a step smaller, down to 50 %", QKeySequence::ZoomOut},
        {{kCtrl | Qt::Key_0}, TKeyCommand::ZoomReset, "back to 100 %"},
    };
    return bindings;
}

const TKeyBinding* FindKeyBinding(QKeyCombination pressed) {
    // The exact match goes first, so that Shift+F1 finds its own row.
    if (const TKeyBinding* binding = Find(pressed)) return binding;
    // Shift must be the only modifier. Shift+H has no row, so it is looked up again as H and gives
    // Hint; Shift+Up and Ctrl+Shift+S find nothing.
    if (pressed.keyboardModifiers() == Qt::ShiftModifier && IsLetterOrDigit(pressed.key()))
        return Find(QKeyCombination(pressed.key()));
    return nullptr;
}

const TKeyBinding& KeyBindingOf(TKeyCommand command) {
    const auto& bindings = KeyBindings();
    // The result is dereferenced without a check for the end, so a command added to TKeyCommand
    // needs a row in the table before it is asked for here.
    return *std::find_if(bindings.begin(), bindings.end(),
                         [command](const TKeyBinding& binding) { return binding.Command == command; });
}

bool IsBoardCommand(TKeyCommand command) {
    switch (command) {
    case TKeyCommand::MoveCursor:
    case TKeyCommand::PressCell:
    case TKeyCommand::ClearCell:
    case TKeyCommand::Escape: return true;
    default: return false;
    }
}

// The keys come from the caller and not from the row, so an action can stand for part of a row,
// such as one digit of BoardSize. The row itself gives only its standard key.
QList<QKeySequence> ShortcutsFor(const TKeyBinding& binding, const std::vector<QKeyCombination>& keys) {
    QList<QKeySequence> shortcuts;
    if (binding.Standard != QKeySequence::UnknownKey) shortcuts = QKeySequence::keyBindings(binding.Standard);
    const auto add = [&shortcuts](QKeyCombination key) {
        // Qt's standard keys often repeat the table's, as Ctrl+S does for Save, and each
        // combination is listed once.
        if (!shortcuts.contains(QKeySequence(key))) shortcuts << QKeySequence(key);
    };
    for (QKeyCombination key : keys) add(key);
    // A second pass keeps the Shift forms behind all the plain keys: H gives H, then Shift+H.
    // Ctrl+Z has a modifier already and gets no such form.
    for (QKeyCombination key : keys)
        if (key.keyboardModifiers() == Qt::NoModifier && IsLetterOrDigit(key.key())) add(kShift | key.key());
    return shortcuts;
}

QString KeyHelp() {
    QString help;
    for (const TKeyBinding& binding : KeyBindings()) {
        QStringList keys;
        for (QKeyCombination key : binding.Keys) keys << QKeySequence(key).toString(QKeySequence::PortableText);
        // The width of -24 pads the keys on the right to 24 characters, so the descriptions line
        // up. A longer list of keys is not cut and pushes its description to the right.
        help += QStringLiteral("  %1 %2\n")
                    .arg(keys.join(QStringLiteral(", ")), -24)
                    .arg(QString::fromUtf8(binding.Action));
    }
    return help;
}
