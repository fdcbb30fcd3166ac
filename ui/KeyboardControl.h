#pragma once

#include "CellState.h"
#include "KeyTable.h"

#include <QObject>

#include <optional>

class TMainWindow;

// The cell cursor's keys (KeyTable; the window's other keys are its
// actions): they act on the cursor while the board has the keyboard, and
// are refused as presses are while a computer is to move. The board takes the keyboard from the
// start; Tab moves it round the buttons and the radio groups, and Esc
// brings it back.
class TKeyboardControl : public QObject {
public:
    explicit TKeyboardControl(TMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetTabOrder();
    void Run(TKeyCommand command, Qt::Key key);
    bool ControlHasKeyboard() const;
    void MoveCursor(Qt::Key arrow);
    void PressCursorCell(Qt::MouseButton button);
    void Escape();

    TMainWindow& window_;
    // The height sideways steps aim at, kept while the cursor stays where
    // the arrows left it.
    std::optional<TCellAddr> walked_;
    int height_ = 0;
};
