#include "KeyboardControl.h"

#include "CursorSteps.h"
#include "ZolvForm.h"

#include <QKeySequence>

#include <QKeyEvent>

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

TKeyboardControl::TKeyboardControl(TZolvForm& form) : form_(form) {
    form_.setFocusPolicy(Qt::StrongFocus);
    form_.setFocus();
    form_.installEventFilter(this);
}

// Keys a focused control leaves unhandled come here too.
bool TKeyboardControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &form_ || event->type() != QEvent::KeyPress || !form_.Doska) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const auto pressed = QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    const TKeyBinding* binding = FindKeyBinding(pressed);
    if (!binding) return false;
    Run(binding->Command, pressed.key());
    return true;
}

void TKeyboardControl::Run(TKeyCommand command, Qt::Key key) {
    TZolvForm& f = form_;
    switch (command) {
    case TKeyCommand::MoveCursor: MoveCursor(key); break;
    case TKeyCommand::PressCell: PressCursorCell(TMouseButton::Left); break;
    case TKeyCommand::ClearCell: PressCursorCell(TMouseButton::Right); break;
    case TKeyCommand::Escape: Escape(); break;
    case TKeyCommand::StartOrStop: ClickShown({f.Start, f.Stop}); break;
    case TKeyCommand::Undo: f.Doska->Undo(); break;
    case TKeyCommand::Redo: f.Doska->Redo(); break;
    case TKeyCommand::Hint: f.Doska->ShowHint(); break;
    case TKeyCommand::BoardSize: ChooseItem(*f.DoskaSize, QKeySequence(key).toString()); break;
    case TKeyCommand::RedFirst: ClickShown({f.RedFlag, f.RedFlagH}); break;
    case TKeyCommand::BlueFirst: ClickShown({f.BlueFlag, f.BlueFlagH}); break;
    case TKeyCommand::Sound: ClickShown({f.SoundOn, f.SoundOff}); break;
    case TKeyCommand::Rules: f.Ask->Click(); break;
    case TKeyCommand::About: f.AboutBtn->Click(); break;
    case TKeyCommand::Exit: f.Exit->Click(); break;
    }
}

bool TKeyboardControl::ControlHasKeyboard() const {
    const QWidget* focus = form_.focusWidget();
    return focus && focus != &form_;
}

void TKeyboardControl::MoveCursor(Qt::Key arrow) {
    TDoska& d = *form_.Doska;
    if (ControlHasKeyboard() || !d.TakesPresses()) return;
    TCellCursor& cursor = form_.View().Cursor();
    cursor.Show(d, cursor.Visible() ? CursorStep(d.Geometry(), cursor.At(), ArrowOf(arrow)) : CursorStart(d));
}

void TKeyboardControl::PressCursorCell(TMouseButton button) {
    const TCellCursor& cursor = form_.View().Cursor();
    if (ControlHasKeyboard() || !cursor.Visible()) return;
    form_.Doska->CellPress(cursor.At().Col, cursor.At().Idx, button);
}

// From a control, the keyboard goes back to the board. On the board a
// selection is dropped as a press on the selected ball drops it.
void TKeyboardControl::Escape() {
    if (ControlHasKeyboard()) {
        form_.setFocus(Qt::OtherFocusReason);
        return;
    }
    TDoska& d = *form_.Doska;
    if (!d.TakesPresses()) return;
    if (d.Selected)
        d.CellPress(d.SelCol, d.SelIdx, TMouseButton::Left);
    else
        form_.View().Cursor().Hide();
}

void TKeyboardControl::ClickShown(std::initializer_list<platform::TImage*> pictures) {
    for (platform::TImage* picture : pictures)
        if (picture->isVisible()) {
            picture->Click();
            return;
        }
}

// As a click on the item: only in a group that could take one.
void TKeyboardControl::ChooseItem(platform::TRadioGroup& group, const QString& text) {
    if (!group.isVisible() || !group.isEnabled()) return;
    for (int i = 0; i < group.ItemCount(); ++i)
        if (group.ItemText(i) == text) group.SetItemIndex(i);
}
