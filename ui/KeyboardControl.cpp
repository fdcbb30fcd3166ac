#include "KeyboardControl.h"

#include "BoardWidget.h"
#include "ChoiceGroup.h"
#include "CursorSteps.h"
#include "Geometry.h"
#include "MainWindow.h"
#include "PictureButton.h"

#include <QKeyEvent>

#include <vector>

namespace {
TArrow ArrowOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Up: return TArrow::Up;
    case Qt::Key_Down: return TArrow::Down;
    case Qt::Key_Left: return TArrow::Left;
    default: return TArrow::Right;
    }
}
}  // namespace

// The board takes the keyboard for the window, so the cell cursor is the
// focus assistive technology follows.
TKeyboardControl::TKeyboardControl(TMainWindow& window) : QObject(&window), window_(window) {
    window_.Board().setFocusPolicy(Qt::StrongFocus);
    window_.setFocusPolicy(Qt::StrongFocus);
    window_.setFocusProxy(&window_.Board());
    SetTabOrder();
    window_.setFocus();
    window_.installEventFilter(this);
}

// From the board through the game's buttons and the setup controls, each
// side's flag beside its players, to the window's own buttons.
void TKeyboardControl::SetTabOrder() {
    TMainWindow& w = window_;
    std::vector<QWidget*> order = {&w.Board(), w.StartButton(), w.StopButton(), w.FlagButton(csBlue)};
    const auto addItems = [&order](const TChoiceGroup& group) {
        for (int i = 0; i < group.ItemCount(); ++i) order.push_back(group.Item(i));
    };
    addItems(*w.PlayerGroup(csBlue));
    addItems(*w.PlayerGroup(csRed));
    order.push_back(w.FlagButton(csRed));
    addItems(*w.SizeGroup());
    order.insert(order.end(), {w.SoundButton(), w.RulesButton(), w.AboutButton(), w.ExitButton()});
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Keys a focused control leaves unhandled come here too.
// A window command's key reaches here only while its action is disabled.
bool TKeyboardControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const auto pressed = QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    const TKeyBinding* binding = FindKeyBinding(pressed);
    if (!binding) return false;
    if (IsBoardCommand(binding->Command))
        Run(binding->Command, pressed.key());
    else
        window_.TellRefused(binding->Command);
    return true;
}

void TKeyboardControl::Run(TKeyCommand command, Qt::Key key) {
    window_.Flow().CancelHintSearch();  // any key stops a hint still looked for
    switch (command) {
    case TKeyCommand::MoveCursor: MoveCursor(key); break;
    case TKeyCommand::PressCell: PressCursorCell(Qt::LeftButton); break;
    case TKeyCommand::ClearCell: PressCursorCell(Qt::RightButton); break;
    case TKeyCommand::Escape: Escape(); break;
    default: break;  // the window's actions
    }
}

bool TKeyboardControl::ControlHasKeyboard() const {
    const QWidget* focus = window_.focusWidget();
    return focus && focus != &window_ && focus != &window_.Board();
}

void TKeyboardControl::MoveCursor(Qt::Key key) {
    if (ControlHasKeyboard() || window_.Game().ComputerToMove()) return;
    TBoardWidget& board = window_.Board();
    const TGeometry& geometry = TGeometry::For(window_.Game().Size());
    const std::optional<TCellAddr> from = board.Cursor();
    if (!from) {
        board.ShowCursor(CursorStart(geometry, window_.Flow().Selected()));
        return;
    }
    if (from != walked_) height_ = CursorHeight(geometry, *from);
    const TArrow arrow = ArrowOf(key);
    const TCellAddr to = CursorStep(geometry, *from, arrow, height_);
    if (arrow == TArrow::Up || arrow == TArrow::Down) height_ = CursorHeight(geometry, to);
    walked_ = to;
    if (to == *from)
        window_.TellEdge();
    else
        board.ShowCursor(to);
}

void TKeyboardControl::PressCursorCell(Qt::MouseButton button) {
    const auto cursor = window_.Board().Cursor();
    if (ControlHasKeyboard() || !cursor) return;
    window_.PressCell(*cursor, button);
}

// From a control, the keyboard goes back to the board. On the board a
// hint is dropped, and a selection as a press on the selected ball drops it.
void TKeyboardControl::Escape() {
    if (ControlHasKeyboard()) {
        window_.setFocus(Qt::OtherFocusReason);
        return;
    }
    if (window_.Game().ComputerToMove()) return;
    if (window_.Flow().Hint())
        window_.Flow().CancelHint();
    else if (const auto selected = window_.Flow().Selected())
        window_.PressCell(*selected, Qt::LeftButton);
    else
        window_.Board().HideCursor();
}
