#pragma once

#include "CellState.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>

class TGameFlow;

// Paints the board as the game flow shows it, finds the cell under a press
// and carries the keyboard's cell cursor.
class TBoardWidget : public QWidget {
    Q_OBJECT
public:
    TBoardWidget(const TGameFlow& flow, QWidget* parent);

    // The board's own size, without the margin the cursor's frame reaches into.
    QSize BoardSize() const;
    // Where the board's top-left corner is to stand in the parent.
    void PlaceAt(QPoint origin);
    // Follows the board's size.
    void BoardResized();

    std::optional<TCellAddr> CellAt(QPoint point) const;
    // A cell's picture, in this widget's pixels.
    QRect CellRect(TCellAddr cell) const;

    std::optional<TCellAddr> Cursor() const { return cursor_; }
    void ShowCursor(TCellAddr cell);
    void HideCursor();

signals:
    void cellPressed(TCellAddr cell, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const QPixmap& CellPicture(TCellState state, bool lit) const;

    const TGameFlow& flow_;
    std::array<QPixmap, 4> plain_;  // by cell state
    std::array<QPixmap, 3> lit_;    // by cell state; a knocked-out cell is never lit
    QPixmap cursorFrame_;
    std::optional<TCellAddr> cursor_;
    quint64 lastPressTime_ = 0;
};
