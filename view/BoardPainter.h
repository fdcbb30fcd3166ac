#pragma once

#include "CellState.h"

#include "Pictures.h"
#include "Zoom.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>
#include <optional>

class QPainter;

// The board's cells and marks as every board of the program draws them:
// the cell pictures at the zoom, where each cell of a board size sits and
// which cell a point hits. Places are in a widget's pixels, the board
// standing kMargin design pixels in from its corner.
class TBoardPainter {
public:
    // The cursor's frame reaches this far past a cell's picture on every side.
    static constexpr int kMargin = 3;

    TBoardPainter();

    TZoom Zoom() const { return zoom_; }
    void SetZoom(TZoom zoom) { zoom_ = zoom; }

    // A board of this size at 100 %, without the margin.
    static QSize DesignBoardSize(int boardSize);
    // The same at the zoom, and with the margin on every side.
    QSize BoardSize(int boardSize) const { return zoom_(DesignBoardSize(boardSize)); }
    QSize WidgetSize(int boardSize) const;
    QRect CellRect(int boardSize, TCellAddr cell) const;
    std::optional<TCellAddr> CellAt(int boardSize, QPoint point) const;

    using TCellLook = std::function<TCellState(TCellAddr)>;
    using TCellLit = std::function<bool(TCellAddr)>;
    void PaintCells(QPainter& painter, int boardSize, const TCellLook& state, const TCellLit& lit) const;
    // The move that led to a position: arrow heads in the target's corners
    // and, for a jump, light ones in the source it emptied.
    void PaintLastMove(QPainter& painter, int boardSize, TCellAddr from, TCellAddr to, bool clone) const;
    // The hint's small green sparks on a cell.
    void PaintSparks(QPainter& painter, int boardSize, TCellAddr cell) const;
    void PaintCursorFrame(QPainter& painter, int boardSize, TCellAddr cell) const;

private:
    const QPixmap& CellPicture(TCellState state, bool lit) const;

    TZoom zoom_;
    std::array<TPicture, 4> plain_;  // by cell state
    std::array<TPicture, 3> lit_;    // by cell state; a knocked-out cell is never lit
    TPicture cursorFrame_;
    TPicture lastTo_;
    TPicture lastFrom_;
    TPicture hint_;
};
