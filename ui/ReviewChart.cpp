/*
 * Draws the lead over a game's moves as a curve and lets the mouse or keys choose a move. SetPoint
 * fills one slot per move, in whatever order the scores come, and paintEvent reads the slots
 * afresh each time. PointOf turns a move and lead into a position and MoveAt turns x back into a
 * move, so both must use the same step. Choose moves the marker silently; moveChosen is emitted by
 * the mouse and key handlers.
 */
#include "ReviewChart.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr QSize kDesignSize{520, 150};
constexpr int kSideMargin = 10;
// The margins leave room for mistake rings centred on the plot's edge: radius 6 plus half the pen
// makes 7 at design zoom.
constexpr int kEdgeMargin = 12;
constexpr double kLeastScale = 4;  // balls, so a quiet game does not look wild
const QColor kRedShade(230, 70, 60);
const QColor kBlueShade(60, 90, 220);
}  // namespace

TReviewChart::TReviewChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("График оценки"));
    setMinimumSize(kDesignSize);
}

void TReviewChart::SetZoom(TZoom zoom) {
    zoom_ = zoom;
    setMinimumSize(zoom_(kDesignSize));
    updateGeometry();
    update();
}

QSize TReviewChart::sizeHint() const { return zoom_(kDesignSize); }

// A move outside 0 to moves_ - 1 is dropped. The slots are made with the first accepted point, so
// points_ can be shorter than moves_ and readers go by its own size.
void TReviewChart::SetPoint(int move, TChartPoint point) {
    if (move < 0 || move >= moves_) return;
    if (static_cast<int>(points_.size()) < moves_) points_.resize(moves_);
    points_[move] = point;
    update();
}

void TReviewChart::Choose(int move) {
    // With no moves the upper bound would be -1, below the lower one, which std::clamp forbids;
    // the inner max keeps it at 0.
    chosen_ = std::clamp(move, 0, std::max(0, moves_ - 1));
    update();
}

QRectF TReviewChart::Plot() const {
    return QRectF(rect()).adjusted(zoom_(kSideMargin), zoom_(kEdgeMargin), -zoom_(kSideMargin), -zoom_(kEdgeMargin));
}

// The largest lead of either side, so both halves share one scale: leads of 2 and -7 give 7. It
// never falls below kLeastScale, so PointOf can divide by it.
double TReviewChart::Scale() const {
    double largest = kLeastScale;
    for (const auto& point : points_)
        if (point) largest = std::max(largest, std::abs(point->RedLead));
    return largest;
}

// Move k stands at the k-th of the moves' equal steps, the first at the left edge.
QPointF TReviewChart::PointOf(int move, double redLead) const {
    const QRectF plot = Plot();
    const double step = moves_ > 1 ? plot.width() / (moves_ - 1) : 0;
    // Screen y grows downwards, so red's lead is subtracted. In a plot 500 by 120 with 6 moves and
    // scale 10, move 2 with lead 5 stands 200 from the left and 30 above the middle.
    return {plot.left() + move * step, plot.center().y() - redLead / Scale() * plot.height() / 2};
}

int TReviewChart::MoveAt(int x) const {
    if (moves_ <= 1) return 0;
    const QRectF plot = Plot();
    const double step = plot.width() / (moves_ - 1);
    // Rounds to the nearest move: 260 from the left at step 100 is 2.6, so move 3. Clicks in the
    // margins clamp to the first or last move.
    return std::clamp(static_cast<int>(std::lround((x - plot.left()) / step)), 0, moves_ - 1);
}

void TReviewChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = Plot();
    const double middle = plot.center().y();
    painter.fillRect(QRectF(plot.left(), plot.top(), plot.width(), middle - plot.top()), QColor(255, 240, 238));
    painter.fillRect(QRectF(plot.left(), middle, plot.width(), plot.bottom() - middle), QColor(236, 240, 255));

    // The scored moves from the first, as far as they go without a gap.
    QPainterPath line;
    // With slots 0, 1 and 3 filled this stops at 2, and the curve covers moves 0 and 1 until slot
    // 2 is filled.
    int scored = 0;
    while (scored < static_cast<int>(points_.size()) && points_[scored]) ++scored;
    for (int move = 0; move < scored; ++move) {
        const QPointF at = PointOf(move, points_[move]->RedLead);
        if (move == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    if (scored > 0) {
        QPainterPath area = line;
        // Back along the middle line, so the area lies between the curve and zero.
        area.lineTo(PointOf(scored - 1, 0));
        area.lineTo(PointOf(0, 0));
        area.closeSubpath();
        painter.save();
        // The same area is filled twice, clipped to one half each time: red above the middle, blue
        // below. The restore must come before the curve is drawn, or the lower clip would cut it.
        painter.setClipRect(QRectF(plot.left(), plot.top(), plot.width(), middle - plot.top()));
        painter.fillPath(area, kRedShade);
        painter.setClipRect(QRectF(plot.left(), middle, plot.width(), plot.bottom() - middle));
        painter.fillPath(area, kBlueShade);
        painter.restore();
        painter.setPen(QPen(QColor(60, 40, 60), zoom_(2)));
        painter.drawPath(line);
    }
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawLine(QPointF(plot.left(), middle), QPointF(plot.right(), middle));

    // The mistakes: an orange ring for «?», a larger red one for «??».
    for (int move = 0; move < static_cast<int>(points_.size()); ++move) {
        const auto& point = points_[move];
        if (!point || point->Mistake == 0) continue;
        const bool grave = point->Mistake >= 2;
        const double radius = zoom_(grave ? 6 : 4);
        painter.setPen(QPen(grave ? QColor(200, 0, 0) : QColor(240, 140, 0), zoom_(2)));
        painter.setBrush(Qt::white);
        painter.drawEllipse(PointOf(move, point->RedLead), radius, radius);
    }

    // How far the edges stand from the middle, in balls.
    painter.setPen(QColor(90, 90, 90));
    const QString scale = QLocale(QLocale::Russian).toString(Scale(), 'f', 0);
    painter.drawText(plot.adjusted(zoom_(4), zoom_(2), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("красные +%1").arg(scale));
    painter.drawText(plot.adjusted(zoom_(4), 0, 0, -zoom_(2)), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("синие +%1").arg(scale));

    if (moves_ > 0) {
        const double x = PointOf(chosen_, 0).x();
        painter.setPen(QPen(QColor(0, 120, 0), zoom_(2), Qt::DashLine));
        painter.drawLine(QPointF(x, rect().top()), QPointF(x, rect().bottom()));
    }
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 140, 0), zoom_(2)));
        // The rings may have left a white brush set, with which drawRect would paint over the
        // whole chart.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TReviewChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || moves_ == 0) return;
    Choose(MoveAt(event->position().toPoint().x()));
    emit moveChosen(chosen_);
}

void TReviewChart::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    // A full moves_ overshoots on purpose and Choose clamps it: from move 3 of 10, Home gives -7
    // and so 0, End gives 13 and so 9.
    case Qt::Key_Home: step = -moves_; break;
    case Qt::Key_End: step = moves_; break;
    default: QWidget::keyPressEvent(event); return;
    }
    Choose(chosen_ + step);
    // Emitted even when the clamp left the choice where it was.
    emit moveChosen(chosen_);
}
