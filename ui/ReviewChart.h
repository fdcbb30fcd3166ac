#pragma once

#include "Zoom.h"

#include <QWidget>

#include <optional>
#include <vector>

// What the chart shows of one move: red's lead in balls after it, from the
// reviewer's score, and how bad a mistake it was (0 none, 1 «?», 2 «??»).
struct TChartPoint {
    double RedLead = 0;
    int Mistake = 0;
};

// The score over the game: red's lead above the middle line, blue's below,
// one step a move, each mistake marked where it was made. A click or the
// arrow keys choose a move; the chosen one stands on a vertical line.
class TReviewChart : public QWidget {
    Q_OBJECT
public:
    explicit TReviewChart(QWidget* parent);

    void SetZoom(TZoom zoom);
    // Moves not yet scored are left out; the game has `moves` in all.
    void SetMoves(int moves) {
        moves_ = moves;
        update();
    }
    void SetPoint(int move, TChartPoint point);
    void Choose(int move);
    int Chosen() const { return chosen_; }
    const std::vector<std::optional<TChartPoint>>& Points() const { return points_; }
    // The move a click at x chooses.
    int MoveAt(int x) const;
    // Where a move's point stands, for the tests and the marks.
    QPointF PointOf(int move, double redLead) const;

    QSize sizeHint() const override;

signals:
    void moveChosen(int move);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF Plot() const;
    double Scale() const;  // balls from the middle line to the plot's edge

    TZoom zoom_;
    int moves_ = 0;
    std::vector<std::optional<TChartPoint>> points_;
    int chosen_ = 0;
};
