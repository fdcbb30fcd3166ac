/*
 * Joins a form's paint and mouse events to a board owned elsewhere, and draws its cells from
 * shared pictures. There are two ways of drawing: PaintBoard lays down the whole board with a
 * special copy mode, while DrawCell puts a single picture over what is there and relies on the
 * normal settings being back in place. Rebuild replaces the cells and lets the window follow the
 * new size.
 */
#include "BoardView.h"

#include "Doska.h"

TBoardView::TBoardView(platform::TForm& window, TCellPictures& pictures)
    : window_(window), pictures_(pictures), cursor_(window) {
    pictures_.Black.Transparent = true;  // drawn transparent at all times
}

// The hooked handlers capture this view or its cursor, so they must not stay on a form that
// outlives it.
TBoardView::~TBoardView() {
    window_.OnPaint = nullptr;
    window_.OnMouseDown = nullptr;
    window_.OnMouseMove = nullptr;
}

// The handlers keep a reference to the unique_ptr itself, not to the board. They therefore follow
// a board put in later, and the unique_ptr must live as long as the hooks do.
void TBoardView::Attach(const std::unique_ptr<TDoska>& owner, std::function<void()> onMouseMove) {
    window_.OnPaint = [this, &owner] {
        if (owner) PaintBoard(*owner);
    };
    window_.OnMouseDown = [this, &owner](Qt::MouseButton button, int x, int y) {
        if (!owner) return;
        cursor_.Hide();
        // Any button other than left and right, side buttons included, arrives as Middle.
        const TMouseButton b = button == Qt::LeftButton    ? TMouseButton::Left
                               : button == Qt::RightButton ? TMouseButton::Right
                                                           : TMouseButton::Middle;
        owner->BoardMouseDown(b, x, y);
    };
    window_.OnMouseMove = [&owner, move = std::move(onMouseMove)](int, int) {
        if (owner) move();
    };
}

const platform::TBitmap* TBoardView::CellPicture(TCellState state, bool lit) const {
    switch (state) {
    case csRed: return lit ? &pictures_.RedH : &pictures_.Red;
    case csBlue: return lit ? &pictures_.BlueH : &pictures_.Blue;
    case csEmpty: return lit ? &pictures_.EmptyH : &pictures_.Empty;
    // A lit blocked cell has no picture; both callers test for null and draw nothing.
    case csBlocked: return lit ? nullptr : &pictures_.Black;
    }
    return nullptr;
}

// Black is left out because it stays transparent from the constructor on.
void TBoardView::SetOpaqueTransparency(bool on) {
    for (platform::TBitmap* p :
         {&pictures_.Empty, &pictures_.EmptyH, &pictures_.Blue, &pictures_.BlueH, &pictures_.Red, &pictures_.RedH})
        p->Transparent = on;
}

// ANDed onto the white ground or a neighbour, the near-white surround of a
// picture changes nothing visible, so overlapping cells join cleanly.
void TBoardView::PaintBoard(const TDoska& doska) {
    platform::TCanvas& canvas = window_.Canvas();
    SetOpaqueTransparency(false);
    canvas.CopyMode = platform::TCopyMode::And;
    for (const auto& column : doska.Cells)
        for (const TCell& cell : column)
            if (const platform::TBitmap* picture = CellPicture(cell.State, cell.Lit))
                canvas.Draw(cell.X, cell.Y, *picture);
    // The copy mode and the transparency both outlast this call, and DrawCell sets neither, so
    // they are put back here.
    canvas.CopyMode = platform::TCopyMode::Copy;
    SetOpaqueTransparency(true);
}

void TBoardView::DrawCell(int x, int y, TCellState state, bool lit) {
    if (const platform::TBitmap* picture = CellPicture(state, lit)) window_.Canvas().Draw(x, y, *picture);
}

void TBoardView::Rebuild(TDoska& doska, int size) {
    // Read before Construct sets new dimensions. The window changes by new minus old, so going
    // from 500 to 390 wide passes -110 and shrinks it.
    const int oldWidth = doska.BoardWidth;
    const int oldHeight = doska.BoardHeight;
    cursor_.Hide();  // its cell may be gone
    {
        // The inner block ends the lock before the repaint is requested below.
        const platform::TCanvasLock lock(window_.Canvas());
        doska.FreeCells();
        doska.Construct(size, doska.OriginX, doska.OriginY);
        doska.ResetToLayout();
        window_.GrowBy(doska.BoardWidth - oldWidth, doska.BoardHeight - oldHeight);
    }
    window_.Invalidate();
}
