/*
 * Draws a board of hexagonal cells and finds the cell under a point, both from CellRect, so
 * pictures and hit areas stay together at any zoom. The painter keeps just its zoom and pictures;
 * board size, cell states and marks come with each call. PaintCells has to go first, since the
 * marks and the cursor's frame are drawn over the cells.
 */
#include "BoardPainter.h"

#include "CellGeometry.h"
#include "Geometry.h"

#include <QPainter>

#include <cstdlib>

namespace {
constexpr int kColumnStep = kCellPixels.Width - kCellPixels.Overlap;
}  // namespace

TBoardPainter::TBoardPainter()
    : plain_{TPicture(QStringLiteral("RED")), TPicture(QStringLiteral("BLUE")), TPicture(QStringLiteral("EMPTY")),
             TPicture(QStringLiteral("BLACK"))},
      lit_{TPicture(QStringLiteral("RED_H")), TPicture(QStringLiteral("BLUE_H")), TPicture(QStringLiteral("EMPTY_H"))},
      cursorFrame_(QStringLiteral("CURSOR_FRAME")),
      lastTo_(QStringLiteral("LAST_TO")),
      lastFrom_(QStringLiteral("LAST_FROM")),
      hint_(QStringLiteral("HINT")) {}

// The overlap is added back once, for the last column's full width. The height is that of the
// middle column, which has as many cells as there are columns.
QSize TBoardPainter::DesignBoardSize(int boardSize) {
    const int columns = TGeometry::For(boardSize).Columns();
    return {columns * kColumnStep + kCellPixels.Overlap, columns * kCellPixels.Height};
}

QSize TBoardPainter::WidgetSize(int boardSize) const {
    return BoardSize(boardSize) + zoom_(QSize(2 * kMargin, 2 * kMargin));
}

// Columns overlap; each starts half a cell below its neighbour nearer the middle.
QRect TBoardPainter::CellRect(int boardSize, TCellAddr cell) const {
    const int middle = boardSize - 1;
    const int x = cell.Col * kColumnStep;
    // On a board of size 5 the middle is column 4, so column 3 starts half a cell down and column
    // 2 a whole one. Multiplying before halving keeps an odd height from losing half a pixel per
    // column.
    const int y = std::abs(cell.Col - middle) * kCellPixels.Height / 2 + cell.Idx * kCellPixels.Height;
    return zoom_(QRect(kMargin + x, kMargin + y, kCellPixels.Width, kCellPixels.Height));
}

// Each cell answers to an area strictly inside its hexagon, so presses
// between those areas hit nothing.
std::optional<TCellAddr> TBoardPainter::CellAt(int boardSize, QPoint point) const {
    const TGeometry& geometry = TGeometry::For(boardSize);
    for (int c = 0; c < geometry.Columns(); ++c) {
        const int left = CellRect(boardSize, {c, 0}).left();
        if (!(left + zoom_(kCellPixels.HitLeft) < point.x() && point.x() < left + zoom_(kCellPixels.HitRight)))
            continue;
        for (int i = 0; i < geometry.ColumnLength(c); ++i) {
            const int top = CellRect(boardSize, {c, i}).top();
            if (top + zoom_(kCellPixels.HitTop) < point.y() && point.y() < top + zoom_(kCellPixels.HitBottom))
                return TCellAddr{c, i};
        }
        // The point lies in this column's strip, and the search relies on no other column's strip
        // holding it too.
        return std::nullopt;
    }
    return std::nullopt;
}

const QPixmap& TBoardPainter::CellPicture(TCellState state, bool lit) const {
    // The state is the index, so the pictures must stand in the enum's order; csBlocked would run
    // past the end of lit_.
    return (lit && state != csBlocked ? lit_[state] : plain_[state]).Pixmap(zoom_);
}

void TBoardPainter::PaintCells(QPainter& painter, int boardSize, const TCellLook& state, const TCellLit& lit) const {
    const TGeometry& geometry = TGeometry::For(boardSize);
    for (int c = 0; c < geometry.Columns(); ++c)
        for (int i = 0; i < geometry.ColumnLength(c); ++i) {
            const TCellAddr cell{c, i};
            painter.drawPixmap(CellRect(boardSize, cell).topLeft(), CellPicture(state(cell), lit(cell)));
        }
}

void TBoardPainter::PaintLastMove(QPainter& painter, int boardSize, TCellAddr from, TCellAddr to, bool clone) const {
    painter.drawPixmap(CellRect(boardSize, to).topLeft(), lastTo_.Pixmap(zoom_));
    if (!clone) painter.drawPixmap(CellRect(boardSize, from).topLeft(), lastFrom_.Pixmap(zoom_));
}

void TBoardPainter::PaintSparks(QPainter& painter, int boardSize, TCellAddr cell) const {
    painter.drawPixmap(CellRect(boardSize, cell).topLeft(), hint_.Pixmap(zoom_));
}

void TBoardPainter::PaintCursorFrame(QPainter& painter, int boardSize, TCellAddr cell) const {
    // CellRect already includes the margin, so the frame of a cell at the board's edge starts at
    // 0, still inside the widget.
    painter.drawPixmap(CellRect(boardSize, cell).topLeft() - zoom_(QPoint(kMargin, kMargin)),
                       cursorFrame_.Pixmap(zoom_));
}
