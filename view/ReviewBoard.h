#pragma once

#include "BoardPainter.h"
#include "CellMove.h"
#include "Position.h"
#include "Zoom.h"

#include <QWidget>

#include <optional>

// A board that only shows: a position drawn as the main board draws it,
// with a move played there and a better one marked in two ways of their
// own, an arrow for the played move and the hint's green sparks with a
// dashed arrow for the better one.
class TReviewBoard : public QWidget {
    Q_OBJECT
public:
    explicit TReviewBoard(QWidget* parent);

    void SetZoom(TZoom zoom);
    // The position before the move; no better move when the played one
    // was the best or none is known yet.
    void Show(const TPosition& position, TCellMove played, std::optional<TCellMove> better);

    const TPosition& Position() const { return position_; }
    TCellMove Played() const { return played_; }
    std::optional<TCellMove> Better() const { return better_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintArrow(QPainter& painter, TCellMove move, const QColor& colour, Qt::PenStyle style) const;

    TBoardPainter painter_;
    TPosition position_{5};
    TCellMove played_;
    std::optional<TCellMove> better_;
};
