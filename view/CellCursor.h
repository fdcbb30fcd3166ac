#pragma once

#include "CellState.h"
#include "Controls.h"

class TDoska;

// The keyboard's cell cursor: a frame picture laid over one cell and its
// border. It is a control of its own above the window's canvas, so
// showing, moving and hiding it never touches the board's drawing; presses
// go through it.
class TCellCursor {
public:
    explicit TCellCursor(QWidget& window);

    bool Visible() const { return !frame_->isHidden(); }
    TCellAddr At() const { return at_; }
    void Show(const TDoska& doska, TCellAddr at);
    void Hide() { frame_->hide(); }
    const QWidget& Frame() const { return *frame_; }

private:
    platform::TImage* frame_;
    TCellAddr at_;
};
