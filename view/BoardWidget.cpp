#include "BoardWidget.h"

#include "BoardAccessible.h"
#include "GameFlow.h"
#include "Geometry.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

TBoardWidget::TBoardWidget(const TGameFlow& flow, QWidget* parent) : QWidget(parent), flow_(flow) { BoardResized(); }

// Before the board shows, nobody can have read it; asking whether anybody
// listens would wait on the session bus.
void TBoardWidget::CellsChanged() {
    update();
    if (!isVisible() || !QAccessible::isActive()) return;
    if (auto* board = dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(this))) board->Refresh();
}

QSize TBoardWidget::BoardSize() const { return painter_.BoardSize(flow_.Game().Size()); }

void TBoardWidget::PlaceAt(QPoint origin) {
    move(origin - painter_.Zoom()(QPoint(TBoardPainter::kMargin, TBoardPainter::kMargin)));
}

void TBoardWidget::BoardResized() {
    resize(painter_.WidgetSize(flow_.Game().Size()));
    if (cursor_ && !TGeometry::For(flow_.Game().Size()).Contains(cursor_->Col, cursor_->Idx)) cursor_.reset();
    CellsChanged();
}

QRect TBoardWidget::CellRect(TCellAddr cell) const { return painter_.CellRect(flow_.Game().Size(), cell); }

std::optional<TCellAddr> TBoardWidget::CellAt(QPoint point) const {
    return painter_.CellAt(flow_.Game().Size(), point);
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

void TBoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int size = flow_.Game().Size();
    painter_.PaintCells(
        painter, size, [this](TCellAddr cell) { return flow_.Shown(cell); },
        [this](TCellAddr cell) { return flow_.IsLit(cell); });
    PaintMarks(painter);
    if (cursor_) painter_.PaintCursorFrame(painter, size, *cursor_);
}

// The last move stays marked until the next one; the hint until the
// person acts.
void TBoardWidget::PaintMarks(QPainter& painter) const {
    const int size = flow_.Game().Size();
    if (const auto& last = flow_.Game().LastMove())
        painter_.PaintLastMove(painter, size, last->From, last->To, last->Clone);
    if (const auto hint = flow_.Hint()) {
        painter_.PaintSparks(painter, size, hint->From);
        painter_.PaintSparks(painter, size, hint->To);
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
