#pragma once

#include "CellCursor.h"
#include "Controls.h"
#include "GameWindow.h"
#include "KeyTable.h"

#include <QObject>

#include <initializer_list>

class TZolvForm;

// The main window's keys (KeyTable). Keys for a control act as a click on
// it, through the very same handler and only when it could be clicked;
// keys on the board act on the cell cursor while the board has the
// keyboard, and are refused as presses are while a computer is to move.
// The window takes the keyboard from the start; Tab and clicks move it to
// the radio groups and back, as Qt does.
class TKeyboardControl : public QObject {
public:
    explicit TKeyboardControl(TZolvForm& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(TKeyCommand command, Qt::Key key);
    bool ControlHasKeyboard() const;
    void MoveCursor(Qt::Key arrow);
    void PressCursorCell(TMouseButton button);
    void Escape();
    static void ClickShown(std::initializer_list<platform::TImage*> pictures);
    static void ChooseItem(platform::TRadioGroup& group, const QString& text);

    TZolvForm& form_;
};
