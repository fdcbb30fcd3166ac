/*
 * Draws pictures into an off-screen image and asks the owner widget to repaint the area touched.
 * Resize must come first, as Draw does nothing without a buffer; Resize and Clear request no
 * repaint themselves.
 */
#include "Canvas.h"

#include <QPainter>

namespace platform {

TCanvas::TCanvas(QWidget& owner) : owner_(owner) {}

void TCanvas::Resize(int width, int height) {
    const qreal ratio = owner_.devicePixelRatioF();
    // Device pixels: a width of 100 at ratio 1.5 takes 150.
    buffer_ = QImage(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    buffer_.setDevicePixelRatio(ratio);
    buffer_.fill(Qt::white);
}

void TCanvas::Clear(const QColor& colour) { buffer_.fill(colour); }

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    if (buffer_.isNull() || picture.Empty()) return;
    {
        QPainter painter(&buffer_);
        if (picture.Transparent) {
            painter.drawImage(x, y, picture.Keyed());
        } else {
            // Under AND, white in the picture keeps what is there and black turns it black.
            if (CopyMode == TCopyMode::And) painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            painter.drawImage(x, y, picture.Opaque());
        }
    }
    owner_.update(x, y, picture.Width(), picture.Height());
}

}  // namespace platform
