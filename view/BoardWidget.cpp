#include "BoardWidget.h"

#include "BoardAccessible.h"
#include "CellGeometry.h"
#include "GameFlow.h"
#include "Geometry.h"
#include "Pictures.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

namespace {
// The cursor's frame reaches this far past a cell's picture on every side.
constexpr int kMargin = 3;
constexpr int kColumnStep = kCellPixels.Width - kCellPixels.Overlap;
}  // namespace

TBoardWidget::TBoardWidget(const TGameFlow& flow, QWidget* parent)
    : QWidget(parent),
      flow_(flow),
      plain_{TPicture(QStringLiteral("RED")), TPicture(QStringLiteral("BLUE")), TPicture(QStringLiteral("EMPTY")),
             TPicture(QStringLiteral("BLACK"))},
      lit_{TPicture(QStringLiteral("RED_H")), TPicture(QStringLiteral("BLUE_H")), TPicture(QStringLiteral("EMPTY_H"))},
      cursorFrame_(QStringLiteral("CURSOR_FRAME")),
      lastTo_(QStringLiteral("LAST_TO")),
      lastFrom_(QStringLiteral("LAST_FROM")),
      hint_(QStringLiteral("HINT")) {
    BoardResized();
}

// Before the board shows, nobody can have read it; asking whether anybody
// listens would wait on the session bus.
void TBoardWidget::CellsChanged() {
    update();
    if (!isVisible() || !QAccessible::isActive()) return;
    if (auto* board = dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(this))) board->Refresh();
}

QSize TBoardWidget::DesignBoardSize(int boardSize) {
    const int columns = TGeometry::For(boardSize).Columns();
    return {columns * kColumnStep + kCellPixels.Overlap, columns * kCellPixels.Height};
}

QSize TBoardWidget::BoardSize() const { return zoom_(DesignBoardSize(flow_.Game().Size())); }

void TBoardWidget::PlaceAt(QPoint origin) { move(origin - zoom_(QPoint(kMargin, kMargin))); }

void TBoardWidget::BoardResized() {
    resize(BoardSize() + zoom_(QSize(2 * kMargin, 2 * kMargin)));
    if (cursor_ && !TGeometry::For(flow_.Game().Size()).Contains(cursor_->Col, cursor_->Idx)) cursor_.reset();
    CellsChanged();
}

// Columns overlap; each starts half a cell below its neighbour nearer the middle.
QRect TBoardWidget::CellRect(TCellAddr cell) const {
    const int middle = flow_.Game().Size() - 1;
    const int x = cell.Col * kColumnStep;
    const int y = std::abs(cell.Col - middle) * kCellPixels.Height / 2 + cell.Idx * kCellPixels.Height;
    return zoom_(QRect(kMargin + x, kMargin + y, kCellPixels.Width, kCellPixels.Height));
}

// Each cell answers to an area strictly inside its hexagon, so presses
// between those areas hit nothing.
std::optional<TCellAddr> TBoardWidget::CellAt(QPoint point) const {
    const TGeometry& geometry = TGeometry::For(flow_.Game().Size());
    for (int c = 0; c < geometry.Columns(); ++c) {
        const int left = CellRect({c, 0}).left();
        if (!(left + zoom_(kCellPixels.HitLeft) < point.x() && point.x() < left + zoom_(kCellPixels.HitRight)))
            continue;
        for (int i = 0; i < geometry.ColumnLength(c); ++i) {
            const int top = CellRect({c, i}).top();
            if (top + zoom_(kCellPixels.HitTop) < point.y() && point.y() < top + zoom_(kCellPixels.HitBottom))
                return TCellAddr{c, i};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

void TBoardWidget::ShowCursor(TCellAddr cell) {
    cursor_ = cell;
    update();
    TellFocus();
}

void TBoardWidget::HideCursor() {
    if (!cursor_) return;
    cursor_.reset();
    update();
    TellFocus();
}

void TBoardWidget::Press(TCellAddr cell) { emit cellPressed(cell, Qt::LeftButton); }

void TBoardWidget::TellFocus() {
    if (!hasFocus()) return;
    QAccessibleEvent event(this, QAccessible::Focus);
    if (cursor_) event.setChild(TGeometry::For(flow_.Game().Size()).Flat(cursor_->Col, cursor_->Idx));
    QAccessible::updateAccessibility(&event);
}

// Qt tells of the board's own focus after this; the cursor's cell follows it.
void TBoardWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (cursor_) QMetaObject::invokeMethod(this, &TBoardWidget::TellFocus, Qt::QueuedConnection);
}

// The right button belongs to the cells; the Menu key opens the window's
// menu as anywhere else.
void TBoardWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse)
        event->accept();
    else
        event->ignore();
}

const QPixmap& TBoardWidget::CellPicture(TCellState state, bool lit) const {
    return (lit && state != csBlocked ? lit_[state] : plain_[state]).Pixmap(zoom_);
}

void TBoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TGeometry& geometry = TGeometry::For(flow_.Game().Size());
    for (int c = 0; c < geometry.Columns(); ++c)
        for (int i = 0; i < geometry.ColumnLength(c); ++i) {
            const TCellAddr cell{c, i};
            painter.drawPixmap(CellRect(cell).topLeft(), CellPicture(flow_.Shown(cell), flow_.IsLit(cell)));
        }
    PaintMarks(painter);
    if (cursor_)
        painter.drawPixmap(CellRect(*cursor_).topLeft() - zoom_(QPoint(kMargin, kMargin)), cursorFrame_.Pixmap(zoom_));
}

// The last move stays marked until the next one; the hint until the
// person acts.
void TBoardWidget::PaintMarks(QPainter& painter) const {
    if (const auto& last = flow_.Game().LastMove()) {
        painter.drawPixmap(CellRect(last->To).topLeft(), lastTo_.Pixmap(zoom_));
        if (!last->Clone) painter.drawPixmap(CellRect(last->From).topLeft(), lastFrom_.Pixmap(zoom_));
    }
    if (const auto hint = flow_.Hint()) {
        painter.drawPixmap(CellRect(hint->From).topLeft(), hint_.Pixmap(zoom_));
        painter.drawPixmap(CellRect(hint->To).topLeft(), hint_.Pixmap(zoom_));
    }
}

void TBoardWidget::mousePressEvent(QMouseEvent* event) {
    lastPressTime_ = event->timestamp();
    HideCursor();
    if (const auto cell = CellAt(event->position().toPoint())) emit cellPressed(*cell, event->button());
}

// Each press of a double click counts. Some sources deliver the second
// press only as the double click, others as a press followed by it.
void TBoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->timestamp() != lastPressTime_) mousePressEvent(event);
}

#include "moc_BoardWidget.cpp"
