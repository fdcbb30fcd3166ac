#pragma once

#include "Bitmap.h"
#include "CellCursor.h"
#include "CellState.h"
#include "Form.h"

#include <functional>
#include <memory>

class TDoska;

// The seven cell pictures, held by the main window.
struct TCellPictures {
    platform::TBitmap Empty, EmptyH, Blue, BlueH, Red, RedH, Black;
};

// Draws the board onto the main window's canvas, turns the window's mouse
// events into board actions and holds the keyboard's cell cursor, which a
// press on the board hides.
class TBoardView {
public:
    TBoardView(platform::TForm& window, TCellPictures& pictures);
    // Takes the handlers it hooked off the window.
    ~TBoardView();
    TBoardView(const TBoardView&) = delete;
    TBoardView& operator=(const TBoardView&) = delete;

    // Hooks the board that owner holds onto the window's paint, mouse-down
    // and mouse-move events; they do nothing once the owner has freed it.
    void Attach(const std::unique_ptr<TDoska>& owner, std::function<void()> onMouseMove);

    const platform::TBitmap* CellPicture(TCellState state, bool lit) const;
    void PaintBoard(const TDoska& doska);
    void DrawCell(int x, int y, TCellState state, bool lit);
    // Builds the board again at a new size and resizes the window by the
    // board's change.
    void Rebuild(TDoska& doska, int size);
    TCellCursor& Cursor() { return cursor_; }

private:
    void SetOpaqueTransparency(bool on);

    platform::TForm& window_;
    TCellPictures& pictures_;
    TCellCursor cursor_;
};
