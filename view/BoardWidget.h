#pragma once

#include "CellState.h"

#include "BoardPainter.h"
#include "Zoom.h"

#include <QWidget>

#include <optional>

class TGameFlow;

// Paints the board as the game flow shows it with the last move's and the
// hint's marks, finds the cell under a press and carries the keyboard's cell
// cursor, which is also assistive technology's focus.
class TBoardWidget : public QWidget {
    Q_OBJECT
public:
    TBoardWidget(const TGameFlow& flow, QWidget* parent);

    const TGameFlow& Flow() const { return flow_; }
    // What the flow shows changed: paints it again and tells assistive
    // technology which cells read differently.
    void CellsChanged();

    // The board's own size at the zoom, without the margin the cursor's
    // frame reaches into.
    QSize BoardSize() const;
    // The same at 100 %, for a board of this size.
    static QSize DesignBoardSize(int boardSize) { return TBoardPainter::DesignBoardSize(boardSize); }
    // Where the board's top-left corner is to stand in the parent.
    void PlaceAt(QPoint origin);
    // Follows the board's size.
    void BoardResized();
    // Every place and picture at this zoom; PlaceAt and BoardResized follow.
    void SetZoom(TZoom zoom) { painter_.SetZoom(zoom); }

    std::optional<TCellAddr> CellAt(QPoint point) const;
    // A cell's picture, in this widget's pixels.
    QRect CellRect(TCellAddr cell) const;

    std::optional<TCellAddr> Cursor() const { return cursor_; }
    void ShowCursor(TCellAddr cell);
    void HideCursor();
    // As a left click on the cell, for assistive technology's press action.
    void Press(TCellAddr cell);

signals:
    void cellPressed(TCellAddr cell, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PaintMarks(QPainter& painter) const;
    // Assistive technology's focus follows the cursor while the board has the keyboard.
    void TellFocus();

    const TGameFlow& flow_;
    TBoardPainter painter_;
    std::optional<TCellAddr> cursor_;
    quint64 lastPressTime_ = 0;
};
