/*
 * Draws a list of moves as a table: a QListWidget whose delegate paints several cells across each
 * row, under a header laid in a strip above the viewport. SetRow stores a row's cells, side and
 * spoken sentence in its item, and the delegate reads the first two back when it paints. Header
 * and rows both go through Columns and PaintColumns, so titles and cells are split by one rule.
 * Both painters hold the list's zoom_ by reference, so SetZoom changes that one value and asks for
 * a new layout and repaint.
 */
#include "ReviewList.h"

#include <QAccessible>
#include <QPainter>
#include <QStyledItemDelegate>

#include <array>

namespace {
// Each column's share of a row, the move the widest.
constexpr std::array<int, 6> kShares{9, 16, 34, 12, 16, 9};
constexpr int kRowHeight = 20;

// Stops at the shorter of columns and cells, so an item that SetRow has added but not yet filled
// paints no text.
void PaintColumns(QPainter& painter, const QRect& row, const QStringList& cells, TZoom zoom) {
    const auto columns = TReviewList::Columns(row.width());
    for (int c = 0; c < static_cast<int>(columns.size()) && c < cells.size(); ++c) {
        const QRect cell(row.left() + columns[c].first, row.top(), columns[c].second - columns[c].first, row.height());
        painter.drawText(cell.adjusted(zoom(4), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, cells[c]);
    }
}

// The selection as the style draws it, then the columns over it.
class TRowDelegate : public QStyledItemDelegate {
public:
    TRowDelegate(QObject* parent, const TZoom& zoom) : QStyledItemDelegate(parent), zoom_(zoom) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // The item's text is the whole spoken sentence, and the style would draw it under the
        // columns.
        plain.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
        const QStringList cells = index.data(TReviewList::kColumnsRole).toStringList();
        painter->save();
        painter->setFont(option.font);
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        PaintColumns(*painter, option.rect, cells, zoom_);
        // The side's ball before its name.
        const auto columns = TReviewList::Columns(option.rect.width());
        const int diameter = zoom_(10);
        // Measured back from the end of the side column: with an end at 125, a diameter of 10 and
        // a gap of 6, the ball's left edge is at 109.
        const QRect ball(option.rect.left() + columns[1].second - diameter - zoom_(6),
                         option.rect.center().y() - diameter / 2, diameter, diameter);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(index.data(TReviewList::kSideRole).toBool() ? QColor(220, 30, 30) : QColor(30, 60, 220));
        painter->drawEllipse(ball);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), zoom_(kRowHeight)};
    }

private:
    const TZoom& zoom_;
};

class THeader : public QWidget {
public:
    THeader(QWidget* parent, const TZoom& zoom) : QWidget(parent), zoom_(zoom) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        PaintColumns(painter, rect(), TReviewList::Titles(), zoom_);
    }

private:
    const TZoom& zoom_;
};
}  // namespace

TReviewList::TReviewList(QWidget* parent) : QListWidget(parent) {
    header_ = new THeader(this, zoom_);
    setItemDelegate(new TRowDelegate(this, zoom_));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setAccessibleName(QStringLiteral("Ходы партии"));
    SetZoom(zoom_);
}

QStringList TReviewList::Titles() {
    return {QStringLiteral("№"),     QStringLiteral("Сторона"), QStringLiteral("Ход"),
            QStringLiteral("Взято"), QStringLiteral("Потеря"),  QStringLiteral("Знак")};
}

// Each end comes from the running sum of the shares, not from a rounded width of its own, so
// rounding does not pile up and the last column ends exactly at the width. The shares add up to
// 96: a width of 100 gives the ends 9, 26, 61, 73, 90 and 100.
std::vector<std::pair<int, int>> TReviewList::Columns(int width) {
    int total = 0;
    for (int share : kShares) total += share;
    std::vector<std::pair<int, int>> columns;
    int start = 0;
    int sum = 0;
    for (int share : kShares) {
        sum += share;
        const int end = width * sum / total;
        columns.emplace_back(start, end);
        start = end;
    }
    return columns;
}

void TReviewList::SetZoom(TZoom zoom) {
    zoom_ = zoom;
    // The margin comes first, as PlaceHeader reads the viewport's place. The layout is asked for
    // by hand because the row height changes in the delegate, and the model says nothing of that.
    setViewportMargins(0, zoom_(kRowHeight), 0, 0);
    doItemsLayout();
    PlaceHeader();
    viewport()->update();
    header_->update();
}

// Adds blank items until the row exists, so rows may come in any order; a second call for the same
// row replaces what it held. The row must not be negative.
void TReviewList::SetRow(int row, const QStringList& cells, bool red, const QString& spoken) {
    while (count() <= row) addItem(new QListWidgetItem());
    QListWidgetItem* entry = item(row);
    entry->setData(kColumnsRole, cells);
    entry->setData(kSideRole, red);
    // Plain text too, for what reads the list by its items' text.
    entry->setText(spoken);
    entry->setData(Qt::AccessibleTextRole, spoken);
}

void TReviewList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    PlaceHeader();
}

// Qt tells of the list's own focus after this; its current item follows,
// so a screen reader reads the chosen move as the window opens.
void TReviewList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, &TReviewList::TellCurrent, Qt::QueuedConnection);
}

void TReviewList::TellCurrent() {
    // This runs from the event queue, so the focus may have moved on since it was asked for.
    if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

// The header is a child of the list and not of its viewport, so it stays in place when the rows
// scroll.
void TReviewList::PlaceHeader() {
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - zoom_(kRowHeight), area.width(), zoom_(kRowHeight));
}
