#include "CellCursor.h"

#include "Doska.h"

TCellCursor::TCellCursor(QWidget& window) : frame_(new platform::TImage(&window)) {
    platform::TBitmap picture;
    picture.LoadFromResourceName(QStringLiteral("CURSOR_FRAME"));
    picture.Transparent = true;
    frame_->SetPicture(picture);
    frame_->resize(picture.Width(), picture.Height());
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame_->hide();
}

// The frame's picture reaches past the cell's picture by the same margin
// on every side, over the border the cell shares with its neighbours.
void TCellCursor::Show(const TDoska& doska, TCellAddr at) {
    at_ = at;
    const TCell& cell = doska.Cell(at);
    frame_->move(cell.X - (frame_->width() - doska.CellWidth) / 2, cell.Y - (frame_->height() - doska.CellHeight) / 2);
    frame_->raise();
    frame_->show();
}
