/*
 * Draws a stored position with one or two moves laid over it. Show and SetZoom change what is
 * stored, refit the fixed size and ask for a repaint; paintEvent then draws cells, sparks and
 * arrows in that order, so the arrows lie on top. Cell places and the widget's size both come from
 * painter_, which keeps them in step at every zoom.
 */
#include "ReviewBoard.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
const QColor kPlayedColour(40, 20, 40);
const QColor kBetterColour(0, 150, 40);
}  // namespace

TReviewBoard::TReviewBoard(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

void TReviewBoard::SetZoom(TZoom zoom) {
    painter_.SetZoom(zoom);
    setFixedSize(sizeHint());
    update();
}

void TReviewBoard::Show(const TPosition& position, TCellMove played, std::optional<TCellMove> better) {
    // Compared before position_ is overwritten, since the size hint depends on the position only
    // through its masks.
    const bool resized = position.Masks != position_.Masks;
    position_ = position;
    played_ = played;
    better_ = better;
    if (resized) setFixedSize(sizeHint());
    update();
}

QSize TReviewBoard::sizeHint() const { return painter_.WidgetSize(position_.Masks->Size()); }

void TReviewBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int size = position_.Masks->Size();
    painter_.PaintCells(
        painter, size, [this](TCellAddr cell) { return position_.At(cell); }, [](TCellAddr) { return false; });
    if (better_) {
        painter_.PaintSparks(painter, size, better_->From);
        painter_.PaintSparks(painter, size, better_->To);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    PaintArrow(painter, played_, kPlayedColour, Qt::SolidLine);
    // Drawn last, so the better move's arrow covers the played one where they cross.
    if (better_) PaintArrow(painter, *better_, kBetterColour, Qt::DashLine);
}

// From the ball's centre to the target's, the head at the target; a light
// edge keeps it plain on a ball of either colour.
void TReviewBoard::PaintArrow(QPainter& painter, TCellMove move, const QColor& colour, Qt::PenStyle style) const {
    const int size = position_.Masks->Size();
    const TZoom zoom = painter_.Zoom();
    const QPointF from = QRectF(painter_.CellRect(size, move.From)).center();
    const QPointF to = QRectF(painter_.CellRect(size, move.To)).center();
    const QLineF line(from, to);
    const double head = zoom(14);
    // Screen y grows downwards, so dy is negated here and the sine again below. The head's sides
    // lie 0.45 radians off the shaft: for an arrow pointing right at 100 %, left is about 12.6 px
    // back and 6.1 px above the target, right as far below.
    const double angle = std::atan2(-line.dy(), line.dx());
    const QPointF left = to - QPointF(std::cos(angle - 0.45) * head, -std::sin(angle - 0.45) * head);
    const QPointF right = to - QPointF(std::cos(angle + 0.45) * head, -std::sin(angle + 0.45) * head);
    QPainterPath arrow;
    arrow.moveTo(from);
    arrow.lineTo(to);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(left);
    tip.lineTo(right);
    tip.closeSubpath();
    const double width = zoom(4);
    painter.setBrush(Qt::NoBrush);
    // The light pass goes first and wider: 7 px under 4 px at 100 % leaves 1.5 px showing on each
    // side.
    painter.setPen(QPen(QColor(255, 255, 240), width + zoom(3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.drawPath(tip);
    painter.setPen(QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    // The head gets a solid outline even when the shaft is dashed.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(tip);
}
